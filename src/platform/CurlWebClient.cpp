#include "platform/CurlWebClient.h"

#include "engine/Log.h"
#include "platform/UrlEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <mutex>
#include <unordered_map>

namespace tartlet {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A peer that closes while TLS writes would otherwise end the game with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
    });
}

long Milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000.0);
}

enum class Kind { Text, Image };

struct Transfer {
    WebRequestId id = 0;
    CURLM* multi = nullptr;  // set while the handle is in the multi
    CURL* easy = nullptr;
    WebCallback done;
    Kind kind = Kind::Text;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (multi) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
    }
};

std::size_t OnBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // anything short of `bytes` makes curl stop the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

}  // namespace

struct CurlWebClient::Impl {
    Config config;
    CURLM* multi = nullptr;
    WebRequestId lastId = 0;
    std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<WebRequestId, WebResponse>> early;  // failed before reaching curl

    WebRequestId Start(const std::string& url, WebCallback done, WebRequestOptions options, Kind kind,
                       const std::string* form);
    bool Configure(Transfer& transfer, const std::string& url, WebRequestOptions options, const std::string* form);
    WebResponse Finish(Transfer& transfer, CURLcode result);
};

CurlWebClient::CurlWebClient(Config config) : impl(std::make_unique<Impl>()) {
    StartCurlOnce();
    impl->config = std::move(config);
    impl->multi = curl_multi_init();
}

CurlWebClient::~CurlWebClient() {
    impl->transfers.clear();  // removes every handle from the multi before it goes
    curl_multi_cleanup(impl->multi);
}

WebRequestId CurlWebClient::Get(const std::string& url, WebCallback done, WebRequestOptions options) {
    return impl->Start(url, std::move(done), options, Kind::Text, nullptr);
}

WebRequestId CurlWebClient::PostForm(const std::string& url, const FormFields& fields, WebCallback done,
                                     WebRequestOptions options) {
    std::string form = FormEncode(fields);
    return impl->Start(url, std::move(done), options, Kind::Text, &form);
}

WebRequestId CurlWebClient::GetImage(const std::string& url, WebCallback done, WebRequestOptions options) {
    return impl->Start(url, std::move(done), options, Kind::Image, nullptr);
}

bool CurlWebClient::Cancel(WebRequestId request) {
    std::erase_if(impl->early, [&](const auto& answer) { return answer.first == request; });
    return impl->transfers.erase(request) > 0;
}

std::size_t CurlWebClient::pendingCount() const {
    return impl->transfers.size();
}

WebRequestId CurlWebClient::Impl::Start(const std::string& url, WebCallback done, WebRequestOptions options, Kind kind,
                                        const std::string* form) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++lastId;
    transfer->done = std::move(done);
    transfer->kind = kind;
    transfer->maxBytes = options.maxBytes ? options.maxBytes : config.maxBytes;
    transfer->easy = curl_easy_init();
    WebRequestId id = transfer->id;
    if (!transfer->easy || !Configure(*transfer, url, options, form) ||
        curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        WebResponse failed;
        failed.error = transfer->errorText[0] ? transfer->errorText : "the request could not be started";
        early.emplace_back(id, std::move(failed));
    } else {
        transfer->multi = multi;
    }
    transfers.emplace(id, std::move(transfer));
    return id;
}

bool CurlWebClient::Impl::Configure(Transfer& transfer, const std::string& url, WebRequestOptions options,
                                    const std::string* form) {
    CURL* easy = transfer.easy;
    double timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : config.timeoutSeconds;
    bool ok = curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) == CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(timeout));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(std::min(timeout, config.connectTimeoutSeconds)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!config.caFile.empty()) ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, config.caFile.c_str()) == CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // any encoding curl can undo; the limit counts decoded bytes
    curl_easy_setopt(easy, CURLOPT_USERAGENT, config.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (form) ok = ok && curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str()) == CURLE_OK;
    return ok;
}

WebResponse CurlWebClient::Impl::Finish(Transfer& transfer, CURLcode result) {
    WebResponse response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    char* type = nullptr;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) response.contentType = type;
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("the answer is larger than {} bytes", transfer.maxBytes);
        return response;
    }
    if (result != CURLE_OK) {
        response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    } else if (status >= 400) {
        response.error = fmt::format("HTTP error {}", status);
    } else if (transfer.kind == Kind::Image && !LooksLikeImage(transfer.body)) {
        response.error = "the answer is not an image";
    }
    response.body = std::move(transfer.body);
    return response;
}

void CurlWebClient::Poll() {
    std::vector<std::pair<WebRequestId, WebResponse>> answers = std::move(impl->early);
    impl->early.clear();
    if (!impl->transfers.empty()) {
        int running = 0;
        curl_multi_perform(impl->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;  // read before the handle leaves the multi
            curl_multi_remove_handle(impl->multi, transfer->easy);
            transfer->multi = nullptr;
            answers.emplace_back(transfer->id, impl->Finish(*transfer, result));
        }
    }
    // A callback may start or cancel requests: look each one up again, and run a request started
    // here no earlier than the next Poll.
    for (auto& [id, response] : answers) {
        auto found = impl->transfers.find(id);
        if (found == impl->transfers.end()) continue;
        WebCallback done = std::move(found->second->done);
        impl->transfers.erase(found);
        if (!response.ok()) Log::Debug("WebClient - request {} failed: {}", id, response.error);
        if (done) done(response);
    }
}

bool CurlWebClient::LooksLikeImage(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff") || bytes.starts_with("GIF8") ||
           (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP");
}

}  // namespace tartlet
