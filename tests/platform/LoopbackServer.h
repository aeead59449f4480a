#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the web and bundle tests: one thread accepts, one thread
// a connection answers one request and closes. With a TlsIdentity it speaks https with a
// certificate made on the spot for 127.0.0.1, whose PEM file a client can name as its authority.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tartlet::testing {

/// A key and a self-signed certificate for 127.0.0.1, written as PEM to `certificateFile`.
class TlsIdentity {
public:
    explicit TlsIdentity(const std::filesystem::path& certificateFile);
    ~TlsIdentity();
    const std::filesystem::path& certificateFile() const { return file; }
    void* context() const { return serverContext; }  // an SSL_CTX

private:
    std::filesystem::path file;
    void* serverContext = nullptr;
};

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query
        std::string contentType;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        bool sendLength = true;  // false: the body ends when the connection closes
        int delayMs = 0;         // wait before answering
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler, const TlsIdentity* tls = nullptr);
    ~LoopbackServer();

    int port() const { return boundPort; }
    std::string Url(const std::string& target) const;
    int requestCount() const { return requests; }

private:
    void AcceptLoop();
    void Serve(int socket);

    Handler handler;
    const TlsIdentity* tls;
    int listener = -1;
    int boundPort = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> requests{0};
    std::mutex connectionsMutex;
    std::vector<std::thread> connections;
    std::thread acceptor;
};

}  // namespace tartlet::testing
