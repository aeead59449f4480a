/*
 * Routes one HTTP request by method and path to a fixed text, a file below the web folder, a
 * stored upload, a table from sheets.json or the social graph. Handle splits and decodes the
 * target first, so the name checks in the handlers see escaped dots and slashes in their plain
 * form. Bundles, catalogues and pictures all go through ServeFile, which checks the path once more
 * against the real folders. The handlers keep no state in the object between requests; an upload
 * lasts only as a file in the inbox.
 */
#include "server/WebEndpoints.h"

#include "server/Crypto.h"
#include "server/ServerClock.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"
#include "server/SocialDirectory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

namespace tartlet::server {
namespace {

// 256 MiB. ServeFile reads a whole file into memory before answering, so this also bounds the
// memory one answer takes.
constexpr std::uintmax_t kMaxServedFileBytes = 256u * 1024 * 1024;
constexpr const char* kBundlePrefix = "/tolv/abs1/";
constexpr const char* kVersionPath = "/tolv/abs1/version.php";
constexpr const char* kCataloguePrefix = "/vantor/";
// It lies under the catalogue prefix, but only a POST reaches Upload. A GET of the same path goes
// to Catalogue, which refuses it because the name does not end in "level.txt".
constexpr const char* kUploadPath = "/vantor/mail.php";
constexpr const char* kSheetsPath = "/sheets";
constexpr const char* kSocialPrefix = "/social/";
// The quotes are part of the body, which makes it a valid JSON string although it is sent as plain
// text.
constexpr const char* kIncorrectPassword = "\"Incorrect Password.\"";

HttpAnswer Text(int status, std::string body) {
    return {status, "text/plain", std::move(body)};
}
HttpAnswer NotFound() {
    return Text(404, "Not Found");
}
HttpAnswer JsonAnswer(const nlohmann::json& json) {
    return {200, "application/json", json.dump()};
}

// The extension is compared with its case, so ".PNG" falls through to the general binary type.
std::string ContentTypeOf(const std::filesystem::path& path) {
    const auto ext = path.extension().string();
    if (ext == ".txt" || ext == ".xml") return "text/plain";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

// A relative path of plain names: no "..", no ".", no empty part, no backslash or NUL.
bool IsPlainRelative(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos) return false;
    std::stringstream parts(relative);
    std::string part;
    // getline yields no empty last part for "a/", so the trailing slash is tested separately after
    // the loop. An empty part in the middle, as in "a//b", is caught here.
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return relative.back() != '/';
}

// Stricter than IsPlainRelative: one name without any slash, at most 64 characters, made of
// letters, digits, dot, underscore and hyphen. "11.01level.txt" passes, "a/b" and "a..b" do not.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    }
    return name.find("..") == std::string::npos;
}

// Reads one parameter of a header, quoted or bare: both boundary=abc; and boundary="abc" give abc.
// A missing parameter gives an empty string, and a value without its closing quote runs to the end
// of the header.
std::string HeaderParameter(const std::string& header, const std::string& name) {
    auto at = header.find(name + "=");
    if (at == std::string::npos) return {};
    at += name.size() + 1;
    if (at < header.size() && header[at] == '"') {
        auto end = header.find('"', at + 1);
        return header.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    auto end = header.find_first_of("; \r\n", at);
    return header.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Walks from delimiter to delimiter and keeps the first part of each name. Bodies are cut out by
// position, so they may hold any bytes, including line breaks. A part with no closing delimiter is
// dropped, and the fields read before it are kept.
std::map<std::string, std::string> ParseMultipart(const std::string& boundary, const std::string& body) {
    std::map<std::string, std::string> fields;
    const std::string delimiter = "--" + boundary;
    std::size_t at = body.find(delimiter);
    while (at != std::string::npos) {
        at += delimiter.size();
        // Two hyphens right after the delimiter mark the end of the form. With boundary X, "--X"
        // opens a part and "--X--" finishes.
        if (body.compare(at, 2, "--") == 0) break;
        auto headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string::npos) break;
        const std::string headers = body.substr(at, headersEnd - at);
        // The line break before a delimiter belongs to the delimiter, not to the value, so the
        // search includes it and the value ends in front of it. The 4 skips the blank line that
        // ends the headers.
        auto next = body.find("\r\n" + delimiter, headersEnd + 4);
        if (next == std::string::npos) break;
        const std::string name = HeaderParameter(headers, "name");
        if (!name.empty() && !fields.contains(name)) fields[name] = body.substr(headersEnd + 4, next - headersEnd - 4);
        // Steps over the line break only, so that at points to the delimiter again, as the top of
        // the loop expects.
        at = next + 2;
    }
    return fields;
}

}  // namespace

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its value: "a=1%262&b" gives a as
// "1&2" and b as an empty string. Pairs with an empty key are dropped.
std::map<std::string, std::string> ParseQuery(std::string_view text) {
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        auto amp = text.find('&');
        auto pair = text.substr(0, amp);
        auto equals = pair.find('=');
        std::string key = UrlDecode(pair.substr(0, equals));
        std::string value = equals == std::string_view::npos ? "" : UrlDecode(pair.substr(equals + 1));
        if (!key.empty() && !fields.contains(key)) fields.emplace(std::move(key), std::move(value));
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return fields;
}

// Any type other than multipart is read as url-encoded. A multipart type without a boundary gives
// no fields, which Upload answers with 400.
std::map<std::string, std::string> ParseForm(const std::string& contentType, const std::string& body) {
    if (contentType.find("multipart/form-data") != std::string::npos) {
        const std::string boundary = HeaderParameter(contentType, "boundary");
        if (boundary.empty()) return {};
        return ParseMultipart(boundary, body);
    }
    return ParseQuery(body);
}

// Both arguments are kept as references and must outlive this object. The web folder is worked out
// once here, whereas texts such as the country are asked from the settings on each request.
WebEndpoints::WebEndpoints(const ServerSettings& settings, const SocialDirectory& social)
    : settings_(settings), social_(social) {
    webDir_ =
        settings.Text("web_dir").empty() ? settings.dataDir / "web" : std::filesystem::path(settings.Text("web_dir"));
}

HttpAnswer WebEndpoints::Handle(const HttpQuestion& question) const {
    // The target is split at the first "?" before decoding, so an escaped question mark stays in
    // the path. "/vantor/11.01level.txt?u=42" gives the path "/vantor/11.01level.txt" and the
    // field u with 42.
    const auto mark = question.target.find('?');
    const std::string path = UrlDecode(std::string_view(question.target).substr(0, mark));
    const auto query = ParseQuery(mark == std::string::npos ? "" : std::string_view(question.target).substr(mark + 1));

    if (question.method == "POST") {
        if (path == kUploadPath) return Upload(question);
        return Text(405, "Method Not Allowed");
    }
    if (question.method != "GET" && question.method != "HEAD") return Text(405, "Method Not Allowed");
    // Exactly two capitals and no newline: the game takes the body as its country code.
    if (path == "/") return Text(200, settings_.Text("country"));
    // Must come before the bundle prefix, which this path also starts with; otherwise the request
    // would look for a file named version.php.
    if (path == kVersionPath) return Text(200, settings_.Text("content_version"));
    if (path.starts_with(kBundlePrefix))
        return ServeFile(webDir_ / "tolv" / "abs1", path.substr(std::string_view(kBundlePrefix).size()));
    if (path.starts_with(kCataloguePrefix)) return Catalogue(path.substr(std::string_view(kCataloguePrefix).size()));
    if (path == kSheetsPath) return Sheets(query);
    // With the directory disabled, social paths, pictures included, get the same 404 as an unknown
    // path.
    if (path.starts_with(kSocialPrefix) && social_.Enabled())
        return SocialGraph(path.substr(std::string_view(kSocialPrefix).size()), query);
    return NotFound();
}

// Checks the path twice: as text, then as the real location after links are resolved. Nearly every
// failure, from a bad name to a file that is too large, gives the same 404. The root folder must
// exist, since canonical reports an error for a missing path.
HttpAnswer WebEndpoints::ServeFile(const std::filesystem::path& root, const std::string& relative) const {
    if (!IsPlainRelative(relative)) return NotFound();
    std::error_code error;
    const auto base = std::filesystem::canonical(root, error);
    if (error) return NotFound();
    const auto file = std::filesystem::weakly_canonical(base / relative, error);
    // A symbolic link inside the folder may not lead out of it.
    const auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (error || rootEnd != base.end() || !std::filesystem::is_regular_file(file, error)) return NotFound();
    // On failure file_size returns the largest possible value and sets error, so either test
    // refuses the file.
    if (std::filesystem::file_size(file, error) > kMaxServedFileBytes || error) return NotFound();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return {200, ContentTypeOf(file), content.str()};
}

HttpAnswer WebEndpoints::Catalogue(const std::string& name) const {
    // Only "<version>level.txt"; the game finds "Not Found" in the body when a version is missing.
    if (!IsSafeName(name) || !name.ends_with("level.txt")) return NotFound();
    return ServeFile(webDir_ / "vantor", name);
}

// Checks the size before parsing, then the required fields, then the room in the inbox, and writes
// last, so a refused upload leaves no file behind. The "mail" field is optional and stored as an
// empty string when absent.
HttpAnswer WebEndpoints::Upload(const HttpQuestion& question) const {
    if (question.body.size() > kMaxUploadBytes) return Text(413, "Too Large");
    auto fields = ParseForm(question.contentType, question.body);
    if (!fields.contains("data") || !fields.contains("ver")) return Text(400, "Bad Request");
    const auto inbox = settings_.dataDir / "inbox";
    std::error_code error;
    std::filesystem::create_directories(inbox, error);
    std::size_t count = 0;
    // The error_code forms keep a file system failure from throwing. If the inbox cannot be made
    // or listed, the count stays low and opening the file below then decides the answer.
    for (auto it = std::filesystem::directory_iterator(inbox, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        ++count;
    }
    if (count >= static_cast<std::size_t>(settings_.Integer("inbox_max_files"))) return Text(507, "Inbox Full");
    // The name is the server's own (time and random), never the sender's; uploads are not served.
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto file = inbox / (std::to_string(stamp) + "-" + crypto::RandomHex(6) + ".json");
    nlohmann::json entry{{"ver", fields["ver"]}, {"mail", fields["mail"]}, {"data", fields["data"]}};
    std::ofstream out(file, std::ios::binary);
    // The fields come from the sender and may not be valid UTF-8. By default dump throws on such
    // bytes; here they are written as the replacement character.
    out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!out) return Text(500, "Cannot Store");
    log::Info("catalogue upload kept as {}", file.filename().string());
    return Text(200, "OK");
}

// The password is checked before the action and the sheet id, so a caller without it learns
// nothing about either. A wrong password is answered with status 200 and tells its failure in the
// body.
HttpAnswer WebEndpoints::Sheets(const std::map<std::string, std::string>& query) const {
    const std::string& password = settings_.Text("sheets_password");
    if (password.empty()) return NotFound();  // off until a password is set
    auto get = [&](const char* key) {
        auto it = query.find(key);
        return it == query.end() ? std::string() : it->second;
    };
    if (!crypto::ConstantTimeEquals(get("pass"), password)) return Text(200, kIncorrectPassword);
    if (get("action") != "GetData") return Text(400, "Bad Request");
    const std::string& sheetId = settings_.Text("sheets_id");
    // An empty sheets_id setting turns this check off, and any ssid is then accepted.
    if (!sheetId.empty() && get("ssid") != sheetId) return NotFound();
    std::ifstream in(settings_.dataDir / "sheets.json");
    auto sheets = nlohmann::json::parse(in, nullptr, false);
    const std::string sheet = get("sheet");
    // A missing or malformed sheets.json parses to a discarded value and ends here as 404.
    // contains must precede the index, because indexing a non-const object with an unknown key
    // would insert it.
    if (sheets.is_discarded() || !sheets.is_object() || !sheets.contains(sheet) || !sheets[sheet].is_array()) {
        return NotFound();
    }
    return JsonAnswer(sheets[sheet]);
}

// Pictures are served without a token; the graph paths need a valid access_token.
HttpAnswer WebEndpoints::SocialGraph(const std::string& path, const std::map<std::string, std::string>& query) const {
    if (path.starts_with("picture/")) {
        // Skips the 8 characters of "picture/", so "picture/100001" leads to "100001.png" in the
        // social folder.
        const std::string id = path.substr(8);
        if (!IsSafeName(id)) return NotFound();
        return ServeFile(webDir_ / "social", id + ".png");
    }
    auto token = query.find("access_token");
    auto socialId = token == query.end() ? std::nullopt : social_.Verify(token->second);
    if (!socialId) return Text(401, "Unauthorized");
    // Not null here, because Verify returns only ids that Find knows and the list does not change.
    const SocialAccount* me = social_.Find(*socialId);
    auto describe = [](const SocialAccount& account) {
        return nlohmann::json{{"id", account.id},
                              {"first_name", account.firstName},
                              {"last_name", account.lastName},
                              {"picture", {{"data", {{"url", account.pictureUrl}}}}}};
    };
    if (path == "graph/me") {
        auto fields = query.find("fields");
        // Only the exact value "id" shortens the answer; any other fields value gets the full
        // description.
        if (fields != query.end() && fields->second == "id") return JsonAnswer({{"id", me->id}});
        return JsonAnswer(describe(*me));
    }
    if (path == "graph/me/friends") {
        nlohmann::json data = nlohmann::json::array();
        for (const auto& id : me->friends) {
            // A friendship in the file may name an id with no account; such friends are left out
            // of the answer.
            if (const SocialAccount* other = social_.Find(id)) data.push_back(describe(*other));
        }
        return JsonAnswer({{"data", data}});
    }
    return NotFound();
}

}  // namespace tartlet::server
