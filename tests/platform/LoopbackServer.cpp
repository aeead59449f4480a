#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

namespace tartlet::testing {
namespace {

// Bounds how long the accept loop takes to notice stopping; a quarter of it, 5 ms, is the step of
// a reply delay.
constexpr int kPollMs = 20;
constexpr int kSocketTimeoutSeconds = 5;
constexpr std::size_t kMaxRequestBytes = 1 << 20;

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Reads and writes over a plain socket or TLS.
struct Channel {
    int socket = -1;
    SSL* tls = nullptr;

    // Zero or less means the peer closed, an error or a timeout, and the callers stop on it.
    long Read(char* buffer, std::size_t size) {
        if (tls) return SSL_read(tls, buffer, static_cast<int>(size));
        return ::recv(socket, buffer, size, 0);
    }
    // Sends may be partial, so the view shrinks by what went out until nothing is left; an empty
    // body succeeds without a call.
    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            long sent = tls ? SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()))
                            : ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
};

// `name` must be lower case, since only the head is lowered for the search; the value is cut from
// the original and keeps its case. The line break before the key stops content-length from
// matching inside x-content-length.
std::string HeaderValue(std::string_view head, std::string_view name) {
    std::string lowerHead(head);
    for (char& c : lowerHead) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string key = fmt::format("\r\n{}:", name);
    std::size_t at = lowerHead.find(key);
    if (at == std::string::npos) return {};
    std::size_t start = head.find_first_not_of(' ', at + key.size());
    // The head comes without its final line break, so for the last header `end` is npos and substr
    // runs to the end.
    std::size_t end = head.find("\r\n", start);
    return std::string(head.substr(start, end - start));
}

bool ReadRequest(Channel& channel, LoopbackServer::Request& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        long got = channel.Read(buffer, sizeof buffer);
        if (got <= 0 || data.size() > kMaxRequestBytes) return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    std::string head = data.substr(0, headEnd);
    std::size_t space = head.find(' ');
    request.method = head.substr(0, space);
    // For `POST /a?b=1 HTTP/1.1` the spaces are at 4 and 11, so 11 - 4 - 1 = 6 characters from
    // position 5 give /a?b=1.
    request.target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    request.contentType = HeaderValue(head, "content-type");
    std::string length = HeaderValue(head, "content-length");
    std::size_t wanted = length.empty() ? 0 : std::stoul(length);
    // The last read may have brought part of the body along; the loop fetches what Content-Length
    // still asks for.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < wanted) {
        long got = channel.Read(buffer, sizeof buffer);
        if (got <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

TlsIdentity::TlsIdentity(const std::filesystem::path& certificateFile) : file(certificateFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // The field counts from zero: 2 means version 3, which extensions need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // Signing comes last because the signature covers the fields and extensions set above.
    X509_sign(certificate, key, EVP_sha256());

    if (FILE* out = std::fopen(file.c_str(), "w")) {
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    serverContext = context;
    // The context holds its own references to both.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

TlsIdentity::~TlsIdentity() {
    SSL_CTX_free(static_cast<SSL_CTX*>(serverContext));
}

LoopbackServer::LoopbackServer(Handler handler, const TlsIdentity* tls) : handler(std::move(handler)), tls(tls) {
    // SSL_write takes no MSG_NOSIGNAL, so a client that hangs up could otherwise kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 64);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    boundPort = ntohs(address.sin_port);
    acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stopping = true;
    // The acceptor goes first: after it, nobody polls the listener or adds to `connections`.
    acceptor.join();
    ::close(listener);
    std::lock_guard lock(connectionsMutex);
    for (auto& connection : connections) connection.join();
}

std::string LoopbackServer::Url(const std::string& target) const {
    return fmt::format("{}://127.0.0.1:{}{}", tls ? "https" : "http", boundPort, target);
}

void LoopbackServer::AcceptLoop() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        // Without this a silent client would block its thread, and the destructor's join, for
        // good.
        timeval timeout{kSocketTimeoutSeconds, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        std::lock_guard lock(connectionsMutex);
        connections.emplace_back([this, socket] { Serve(socket); });
    }
}

void LoopbackServer::Serve(int socket) {
    Channel channel{socket, nullptr};
    if (tls) {
        channel.tls = SSL_new(static_cast<SSL_CTX*>(tls->context()));
        SSL_set_fd(channel.tls, socket);
        if (SSL_accept(channel.tls) != 1) {  // a client that refuses our certificate ends here
            SSL_free(channel.tls);
            ::close(socket);
            return;
        }
    }
    Request request;
    if (ReadRequest(channel, request)) {
        // Counted before the handler runs; failed handshakes and incomplete requests are not
        // counted.
        ++requests;
        Reply reply = handler(request);
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
        while (!stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs / 4));
        }
        if (!stopping) {
            std::string head = fmt::format("HTTP/1.1 {} Status\r\nContent-Type: {}\r\nConnection: close\r\n",
                                           reply.status, reply.contentType);
            if (reply.sendLength) head += fmt::format("Content-Length: {}\r\n", reply.body.size());
            channel.Write(head + "\r\n");
            channel.Write(reply.body);
        }
    }
    if (channel.tls) {
        // Tells the client that the stream ended on purpose, which matters when the body was sent
        // without a length.
        SSL_shutdown(channel.tls);
        SSL_free(channel.tls);
    }
    ::close(socket);
}

}  // namespace tartlet::testing
