#include "server/ServerSettings.h"

#include <charconv>
#include <fstream>

namespace tartlet::server {
namespace {

// The key the game ships with; a hosted server sets its own in server.conf.
constexpr const char* kShippedServerKey = "qzRanvelTupo";

const std::map<std::string, std::string>& Defaults() {
    static const std::map<std::string, std::string> defaults = {
        {"host", "127.0.0.1"},              // loopback unless told otherwise
        {"port", "443"},                    // 0 picks a free port (tests)
        {"tls", "1"},                       // off only for a server behind a TLS proxy
        {"cert_file", ""},                  // empty: <data dir>/cert.pem, made on first use
        {"key_file", ""},                   // empty: <data dir>/key.pem, made on first use
        {"server_key", kShippedServerKey},  // checked on every socket
        {"session_days", "30"},             // lifetime of a token
        {"threads", "2"},                   // network threads; game logic runs on one more
        {"max_connections", "4096"},
        {"social_standin", "0"},        // 1: accept the social stand-in's test tokens
        {"social_standin_secret", ""},  // signs them; the game's social.standIn.secret
        {"country", "US"},              // the answer of GET /
        {"content_version", "1"},       // the answer of tolv/abs1/version.php
        {"web_dir", ""},                // empty: <data dir>/web (bundles and the level catalogue)
        {"sheets_password", ""},        // empty: balance sheets are off
        {"sheets_id", ""},              // when set, the spreadsheet id asked must match
        {"t_origin_s", "0"},            // epoch second at which the first tournament cycle starts
        {"t_pause_s", "3600"},          // tournament cycle: pause, event, reward
        {"t_event_s", "4320"},          // 0 disables tournaments (t_id "-1")
        {"t_reward_s", "3600"},
        {"crown_origin_s", "0"},     // crown cycle: event, then pause
        {"crown_event_s", "10800"},  // 0 disables the crown event
        {"crown_pause_s", "3600"},
        {"test_clock_ms", ""},                // when set, the clock starts there (then runs)
        {"analytics_max_bytes", "16777216"},  // analytics.log is rotated past this size
        {"inbox_max_files", "1000"},          // uploads refused once the inbox holds this many
        {"log_level", "info"},                // debug, info, warning, error
    };
    return defaults;
}

}  // namespace

ServerSettings::ServerSettings() : values_(Defaults()) {}

bool ServerSettings::Set(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    it->second = value;
    return true;
}

bool ServerSettings::SetFromText(const std::string& assignment) {
    auto equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    return Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

std::optional<std::string> ServerSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string line;
    std::string refused;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!SetFromText(line)) refused += (refused.empty() ? "" : ", ") + line.substr(0, line.find('='));
    }
    if (refused.empty()) return std::nullopt;
    return refused;
}

const std::string& ServerSettings::Text(const std::string& key) const {
    static const std::string empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

std::int64_t ServerSettings::Integer(const std::string& key) const {
    const std::string& text = Text(key);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool ServerSettings::Flag(const std::string& key) const {
    const std::string& text = Text(key);
    return text == "1" || text == "true" || text == "on" || text == "yes";
}

}  // namespace tartlet::server
