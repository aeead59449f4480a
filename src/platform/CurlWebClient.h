#pragma once
// The web client over libcurl's multi interface: transfers run inside `Poll()` without blocking,
// so the frame never waits on the network. Only http and https are spoken, also after a redirect;
// TLS peers and host names are always verified, against the system's authorities or against
// `caFile` alone when it is set (our own server's self-made certificate). Answers larger than the
// size limit are cut off and reported as errors. Destroy it outside its own callbacks.

#include "platform/WebClient.h"

#include <memory>

namespace tartlet {

class CurlWebClient : public WebClient {
public:
    struct Config {
        std::string caFile;  // PEM; empty: the system's authorities
        double timeoutSeconds = 10;
        double connectTimeoutSeconds = 5;
        std::size_t maxBytes = 16 * 1024 * 1024;
        std::string userAgent = "Tartlet";
    };

    explicit CurlWebClient(Config config);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    WebRequestId Get(const std::string& url, WebCallback done, WebRequestOptions options = {}) override;
    WebRequestId PostForm(const std::string& url, const FormFields& fields, WebCallback done,
                          WebRequestOptions options = {}) override;
    WebRequestId GetImage(const std::string& url, WebCallback done, WebRequestOptions options = {}) override;
    bool Cancel(WebRequestId request) override;
    void Poll() override;
    std::size_t pendingCount() const override;

    /// True when the bytes start like a PNG, JPEG, GIF or WebP file.
    static bool LooksLikeImage(std::string_view bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace tartlet
