/*
 * Builds the list of social accounts once, from a JSON file or from a table in the code, and then
 * answers lookups and token checks against it. The constructor fills the list only when the
 * directory is enabled, and no method changes it afterwards. Verify checks the token's signature
 * and time first and then uses Find, so an id it returns belongs to an account that Find can also
 * return.
 */
#include "server/SocialDirectory.h"

#include "protocol/SocialToken.h"

#include <chrono>
#include "server/ServerLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

namespace tartlet::server {
namespace {

// The same test accounts and friendships as the game's social stand-in (its accounts file), so a
// player who logs in as any of them is known here without a social.json. A test keeps the two equal.
std::vector<SocialAccount> BuiltInAccounts() {
    std::vector<SocialAccount> accounts = {
        {"100001", "Ada", "Baker", "social/picture/100001", {}},
        {"100002", "Ben", "Crumb", "social/picture/100002", {}},
        {"100003", "Cleo", "Dough", "social/picture/100003", {}},
        {"100004", "Dan", "Eclair", "social/picture/100004", {}},
        {"100005", "Анастасия", "Кондратьева-Белозерская", "social/picture/100005", {}},
        {"100006", "Bartholomew-Maximilian", "Featherstonehaugh-Wolkenstein", "social/picture/100006", {}},
        {"100007", "Олег", "Пирожков", "social/picture/100007", {}},
    };
    // Each friendship stands here once; the loop below enters it on both accounts. Account 100002,
    // for example, ends with the friends 100001, 100003 and 100004.
    constexpr std::pair<const char*, const char*> kFriendships[] = {
        {"100001", "100002"}, {"100001", "100003"}, {"100001", "100005"}, {"100001", "100006"},
        {"100002", "100003"}, {"100002", "100004"}, {"100005", "100007"}, {"100006", "100007"},
    };
    for (const auto& [a, b] : kFriendships) {
        for (auto& account : accounts) {
            if (account.id == a) account.friends.emplace_back(b);
            if (account.id == b) account.friends.emplace_back(a);
        }
    }
    return accounts;
}

// A file that cannot be opened gives the built-in accounts silently, while one that opens but has
// the wrong form also logs a warning.
std::vector<SocialAccount> ReadAccounts(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return BuiltInAccounts();
    // With exceptions turned off, a syntax error gives a discarded value, which is tested below.
    auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<SocialAccount> accounts;
    if (json.is_discarded() || !json.contains("users") || !json["users"].is_array()) {
        log::Warning("{} is not a social directory; using the built-in accounts", file.string());
        return BuiltInAccounts();
    }
    for (const auto& user : json["users"]) {
        // A missing key becomes an empty string. The friends stay empty until the pairs are read,
        // since a pair may name any two users of the list.
        accounts.push_back({user.value("id", ""),
                            user.value("first_name", ""),
                            user.value("last_name", ""),
                            user.value("picture", ""),
                            {}});
    }
    // The "friends" key is optional. An entry that is not an array of two is skipped without
    // dropping the rest.
    for (const auto& pair : json.value("friends", nlohmann::json::array())) {
        if (!pair.is_array() || pair.size() != 2) continue;
        auto a = pair[0].get<std::string>(), b = pair[1].get<std::string>();
        for (auto& account : accounts) {
            if (account.id == a) account.friends.push_back(b);
            if (account.id == b) account.friends.push_back(a);
        }
    }
    return accounts;
}

}  // namespace

// When disabled, the file is not read and the list stays empty, so Find returns null for every id.
SocialDirectory::SocialDirectory(bool enabled, const std::filesystem::path& file, std::string secret, Now nowMs)
    : enabled_(enabled), secret_(std::move(secret)), nowMs_(std::move(nowMs)) {
    if (enabled_) accounts_ = ReadAccounts(file);
}

std::optional<std::string> SocialDirectory::Verify(std::string_view token) const {
    if (!enabled_) return std::nullopt;
    constexpr std::int64_t kMsPerSecond = 1000;
    // An empty nowMs_ means the system clock; a caller that passes its own function decides the
    // time tokens are checked against.
    const std::int64_t nowMs =
        nowMs_
            ? nowMs_()
            : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // The token check takes whole seconds, so the division drops the rest: 1999 ms counts as
    // second 1.
    auto claims = SocialToken::Verify(token, secret_, nowMs / kMsPerSecond);
    // A correctly signed token is still refused when its id is not in the list. SocialGraph
    // depends on this, as it uses the account without a null check.
    if (!claims || !Find(claims->socialId)) return std::nullopt;
    return claims->socialId;
}

// The pointer leads into accounts_, so it must not outlive the directory.
const SocialAccount* SocialDirectory::Find(std::string_view id) const {
    auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& a) { return a.id == id; });
    return it == accounts_.end() ? nullptr : &*it;
}

}  // namespace tartlet::server
