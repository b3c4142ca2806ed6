#include "platform/packages/download.h"

#include <curl/curl.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/packages/limits.h"

namespace plumwick {
namespace {

constexpr long kHttpOk = 200;
constexpr int kLongestNapMs = 1000;

std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (count > limits::kDownloadBytes - body.size()) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Through the multi interface, because that can be woken while the server says nothing.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kLongestNapMs, nullptr);
    }
    const CURLMsg* done = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

std::string download(const std::string& url, const std::stop_token& stop) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (started != CURLE_OK || !transfer) throw PackageError("cannot start a download");

    std::string body;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);  // never wait for a name server when stopping
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = perform(transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) throw PackageError("the download is too large");
    if (result != CURLE_OK) throw PackageError(std::string("download failed: ") + curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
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
