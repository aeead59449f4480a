#pragma once
// The plain web endpoints on the game server's port: reachability and country, the content
// version and bundles, the level catalogue download and upload, the balance sheets and the social
// stand-in's graph. The network layer turns each HTTP request into an HttpQuestion; nothing here
// knows sockets, so it is tested directly. Safe to call from several threads at once.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace tartlet::server {

class ServerSettings;
class SocialDirectory;

struct HttpQuestion {
    std::string method;  // "GET", "POST", ...
    std::string target;  // path and query, e.g. "/vantor/11.01level.txt?u=42"
    std::string contentType;
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

class WebEndpoints {
public:
    static constexpr std::size_t kMaxUploadBytes = 16 * 1024 * 1024;  // a catalogue upload
    static constexpr std::size_t kMaxRequestBytes = 64 * 1024;        // anything else

    WebEndpoints(const ServerSettings& settings, const SocialDirectory& social);

    HttpAnswer Handle(const HttpQuestion& question) const;

private:
    HttpAnswer ServeFile(const std::filesystem::path& root, const std::string& relative) const;
    HttpAnswer Catalogue(const std::string& name) const;
    HttpAnswer Upload(const HttpQuestion& question) const;
    HttpAnswer Sheets(const std::map<std::string, std::string>& query) const;
    HttpAnswer SocialGraph(const std::string& path, const std::map<std::string, std::string>& query) const;

    const ServerSettings& settings_;
    const SocialDirectory& social_;
    std::filesystem::path webDir_;
};

/// Decodes %XX and '+' (form encoding); malformed escapes stay as they are.
std::string UrlDecode(std::string_view text);
/// Splits "a=1&b=2" into decoded pairs; the first of a repeated key wins.
std::map<std::string, std::string> ParseQuery(std::string_view text);
/// The fields of a form body, url-encoded or multipart.
std::map<std::string, std::string> ParseForm(const std::string& contentType, const std::string& body);

}  // namespace tartlet::server
