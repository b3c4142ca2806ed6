/*
 * Fetches a package over HTTP into memory and hands it on only if its SHA-256 digest matches the
 * expected one. `downloadVerified` calls `download`, which sets up a transfer and lets `perform`
 * drive it until it ends or a stop is asked for; `append` collects the body meanwhile. Both
 * libcurl and the hash function are looked up at run time, on first use.
 */
#include "platform/packages/download.h"

#define CURL_DISABLE_TYPECHECK  // its checks call the library by name, and it is reached through `Curl`
#include <curl/curl.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/packages/limits.h"
#include "platform/packages/opened_library.h"

namespace plumwick {
namespace {

constexpr long kHttpOk = 200;
// A stop wakes the poll sooner, so this only bounds how long one wait lasts.
constexpr int kLongestNapMs = 1000;

/// The download library, opened when the first level is fetched. It brings a dozen libraries with it, for
/// encryption and logins among others, which would cost every game 4 MiB.
class Curl : OpenedLibrary {
public:
    /// Throws PackageError if the library is missing or will not start.
    static const Curl& library() {
        static const Curl curl;
        if (!curl.started_) throw PackageError("cannot start a download");
        return curl;
    }

    decltype(&curl_easy_init) easyInit = find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = find<decltype(curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = find<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multiAddHandle =
        find<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle =
        find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = find<decltype(curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = find<decltype(curl_multi_poll)>("curl_multi_poll");
    decltype(&curl_multi_wakeup) multiWakeup = find<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    decltype(&curl_multi_info_read) multiInfoRead =
        find<decltype(curl_multi_info_read)>("curl_multi_info_read");

private:
    decltype(&curl_global_init) globalInit_ = find<decltype(curl_global_init)>("curl_global_init");
    // Members are initialised in the order they are declared, so this must stay below
    // `globalInit_`. The `&&` keeps a pointer that was not found from being called.
    bool started_ = found() && globalInit_(CURL_GLOBAL_DEFAULT) == CURLE_OK;

    Curl() : OpenedLibrary("libcurl.so.4") {}
};

std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The body never exceeds the limit, so the subtraction cannot wrap; adding the sizes first is
    // not needed. With a limit of 100 and 90 held, 10 more bytes pass and 11 are refused. The
    // refusal ends the transfer with CURLE_WRITE_ERROR, which `download` reports as too large.
    if (count > limits::kDownloadBytes - body.size()) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Through the multi interface, because that can be woken while the server says nothing.
CURLcode perform(const Curl& curl, CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(curl.multiCleanup)> multi(curl.multiInit(), curl.multiCleanup);
    if (!multi || curl.multiAddHandle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after `multi`, so it is destroyed first. Its destructor waits for a callback
    // running on another thread, so the wakeup cannot reach a handle that has been cleaned up.
    const std::stop_callback wake(stop, [&] { curl.multiWakeup(multi.get()); });

    int count = 0;
    while (!stop.stop_requested() && curl.multiPerform(multi.get(), &count) == CURLM_OK && count > 0) {
        // A wakeup sent before the poll begins makes it return at once, so a stop between the
        // loop's test and this line is not missed.
        curl.multiPoll(multi.get(), nullptr, 0, kLongestNapMs, nullptr);
    }
    // Null if the transfer has not finished, as after a stop; that counts as aborted. The message
    // must be read before the handle is removed, which invalidates it.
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
    // Other schemes that libcurl may know, such as file, are refused.
    curl.easySetopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process when
    // this runs on a thread. The options are variadic and read a long, hence 1L.
    curl.easySetopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);  // never wait for a name server when stopping
    curl.easySetopt(transfer.get(), CURLOPT_WRITEFUNCTION, append);
    curl.easySetopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = perform(curl, transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) throw PackageError("the download is too large");
    if (result != CURLE_OK) throw PackageError(std::string("download failed: ") + curl.easyStrerror(result));
    long status = 0;
    curl.easyGetinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // To libcurl an error page is a successful transfer, so a 404 is caught only here. Redirects
    // are not followed, so a 301 is refused too.
    if (status != kHttpOk) throw PackageError("the server answered " + std::to_string(status));
    return body;
}

}  // namespace

std::string sha256Of(std::string_view bytes) {
    // The encryption library's, which the download library loads anyway.
    static OpenedLibrary crypto("libcrypto.so.3");
    static const auto sha256 = crypto.find<decltype(SHA256)>("SHA256");
    if (sha256 == nullptr) throw PackageError("cannot check a download");
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    sha256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // The high half of each byte comes first: 167 gives 10 and 7, so "a7".
    for (const unsigned byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

std::string downloadVerified(const PackageAddress& address, const std::stop_token& stop) {
    // Refused before anything is fetched.
    if (address.sha256.empty()) throw PackageError("no digest is set");
    std::string bytes = download(address.url, stop);
    const auto lower = [](unsigned char digit) { return std::tolower(digit); };
    // Only the expected digest is put into lower case, as `sha256Of` already gives that. A digest
    // of any length but 64 cannot match.
    if (!std::ranges::equal(address.sha256, sha256Of(bytes), {}, lower)) {
        throw PackageError("the digest differs");
    }
    return bytes;
}

}  // namespace plumwick
