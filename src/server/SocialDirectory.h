#pragma once
// The social stand-in's accounts as the server knows them: ids, names, pictures and friendships,
// read from <data dir>/social.json or, without that file, the built-in test accounts (the seven of the
// game's stand-in, 100001 to 100007, with its friendships). The server
// turns a stand-in token into its social id here (only while the social_standin setting is on) and
// answers the stand-in's graph requests over HTTP (WebEndpoints). A token is the stand-in's signed
// form (protocol/SocialToken.h), checked with the secret that the game's stand-in shares
// (social_standin_secret) against the server's clock; without a secret nothing verifies.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet::server {

struct SocialAccount {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string pictureUrl;
    std::vector<std::string> friends;
};

class SocialDirectory {
public:
    using Now = std::function<std::int64_t()>;  // epoch ms

    /// `enabled` false: every token is refused.
    SocialDirectory(bool enabled, const std::filesystem::path& file, std::string secret = {}, Now nowMs = {});

    bool Enabled() const { return enabled_; }
    /// The social id of a valid token, or nullopt.
    std::optional<std::string> Verify(std::string_view token) const;
    const SocialAccount* Find(std::string_view id) const;

private:
    bool enabled_;
    std::string secret_;
    Now nowMs_;
    std::vector<SocialAccount> accounts_;
};

}  // namespace tartlet::server
