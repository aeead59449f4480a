#pragma once
// Web requests as the game makes them: GET of a text or bytes, POST of a form, and download of an
// image. Requests run in the background; the app calls `Poll()` once a frame, and each request ends
// in exactly one answer, an answer or an error, delivered by a later `Poll()`, never inside the
// call that started it. A cancelled request's callback never runs. Every request has a time-out
// and a size limit, and https is verified.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tartlet {

using WebRequestId = std::uint64_t;  // 0 is never a request

struct WebResponse {
    int status = 0;           // the HTTP status, 0 when no answer came
    std::string error;        // empty on success; else what went wrong, for the log and the player
    std::string body;         // the bytes of the answer (also its text); kept on an HTTP error too
    std::string contentType;  // as the server sent it

    bool ok() const { return error.empty(); }
};

struct WebRequestOptions {
    double timeoutSeconds = 0;  // 0: the client's default
    std::size_t maxBytes = 0;   // 0: the client's default
};

using WebCallback = std::function<void(const WebResponse&)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

class WebClient {
public:
    virtual ~WebClient() = default;

    /// GET; an HTTP status of 400 and up is an error.
    virtual WebRequestId Get(const std::string& url, WebCallback done, WebRequestOptions options = {}) = 0;
    /// POST of `fields`, url-encoded as a form.
    virtual WebRequestId PostForm(const std::string& url, const FormFields& fields, WebCallback done,
                                  WebRequestOptions options = {}) = 0;
    /// GET of a picture: an answer that is not PNG, JPEG, GIF or WebP data is an error.
    virtual WebRequestId GetImage(const std::string& url, WebCallback done, WebRequestOptions options = {}) = 0;

    /// Drops a request; its callback never runs. False when it had already ended.
    virtual bool Cancel(WebRequestId request) = 0;
    /// Advances the transfers and delivers the answers that are ready. Once a frame.
    virtual void Poll() = 0;
    virtual std::size_t pendingCount() const = 0;
};

}  // namespace tartlet
