#include "platform/packages/download.h"

#define CURL_DISABLE_TYPECHECK  // its checks call the library by name, and it is reached through `Curl`
#include <curl/curl.h>
#include <dlfcn.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/packages/limits.h"

namespace plumwick {
namespace {

constexpr long kHttpOk = 200;
constexpr int kLongestNapMs = 1000;

/// The download library, opened when the first level is fetched. It brings a dozen libraries with it, for
/// encryption and logins among others, and loading them all would cost every game 4 MiB that most players
/// never use.
struct Curl {
    /// Throws PackageError if the library is missing or will not start.
    static const Curl& library() {
        static const Curl curl;
        if (!curl.started) throw PackageError("cannot start a download");
        return curl;
    }

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    bool started = false;

private:
    // Kept open until the game ends: its handles may be in use on any download's thread.
    Curl() {
        void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        bool found = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            found = found && function;
        };
        decltype(&curl_global_init) globalInit = nullptr;
        find(globalInit, "curl_global_init");
        find(easyInit, "curl_easy_init");
        find(easyCleanup, "curl_easy_cleanup");
        find(easySetopt, "curl_easy_setopt");
        find(easyGetinfo, "curl_easy_getinfo");
        find(easyStrerror, "curl_easy_strerror");
        find(multiInit, "curl_multi_init");
        find(multiCleanup, "curl_multi_cleanup");
        find(multiAddHandle, "curl_multi_add_handle");
        find(multiRemoveHandle, "curl_multi_remove_handle");
        find(multiPerform, "curl_multi_perform");
        find(multiPoll, "curl_multi_poll");
        find(multiWakeup, "curl_multi_wakeup");
        find(multiInfoRead, "curl_multi_info_read");
        started = found && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
};

std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (count > limits::kDownloadBytes - body.size()) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Through the multi interface, because that can be woken while the server says nothing.
CURLcode perform(const Curl& curl, CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(curl.multiCleanup)> multi(curl.multiInit(), curl.multiCleanup);
    if (!multi || curl.multiAddHandle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&] { curl.multiWakeup(multi.get()); });

    int count = 0;
    while (!stop.stop_requested() && curl.multiPerform(multi.get(), &count) == CURLM_OK && count > 0) {
        curl.multiPoll(multi.get(), nullptr, 0, kLongestNapMs, nullptr);
    }
    const CURLMsg* done = curl.multiInfoRead(multi.get(), &count);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl.multiRemoveHandle(multi.get(), transfer);
    return result;
}

std::string download(const std::string& url, const std::stop_token& stop) {
    const Curl& curl = Curl::library();
    const std::unique_ptr<CURL, decltype(curl.easyCleanup)> transfer(curl.easyInit(), curl.easyCleanup);
    if (!transfer) throw PackageError("cannot start a download");

    std::string body;
    curl.easySetopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl.easySetopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);  // never wait for a name server when stopping
    curl.easySetopt(transfer.get(), CURLOPT_WRITEFUNCTION, append);
    curl.easySetopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = perform(curl, transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) throw PackageError("the download is too large");
    if (result != CURLE_OK) throw PackageError(std::string("download failed: ") + curl.easyStrerror(result));
    long status = 0;
    curl.easyGetinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != kHttpOk) throw PackageError("the server answered " + std::to_string(status));
    return body;
}

}  // namespace

std::string sha256Of(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

std::string downloadVerified(const PackageAddress& address, const std::stop_token& stop) {
    if (address.sha256.empty()) throw PackageError("no digest is set");
    std::string bytes = download(address.url, stop);
    const auto lower = [](unsigned char digit) { return std::tolower(digit); };
    if (!std::ranges::equal(address.sha256, sha256Of(bytes), {}, lower)) {
        throw PackageError("the digest differs");
    }
    return bytes;
}

}  // namespace plumwick
