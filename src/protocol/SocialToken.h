#pragma once
// The social stand-in's access tokens, and how the game server turns one into its social id.
//
// The stand-in and the game server share a secret (the game's setting `social.standIn.secret`;
// the server takes the same text from its own settings). A token is five parts joined by dots:
//
//   sst1.<social id>.<expiry: unix seconds, decimal>.<nonce: 32 hex digits>.<mac: 64 hex digits>
//
// where the social id is 1 to 64 of [0-9A-Za-z_-], the nonce is 16 random bytes, and the mac is
// HMAC-SHA256 keyed with the secret over everything before the last dot, in lower-case hex.
// To verify: split at the dots (exactly five parts), check the prefix and each part's form,
// recompute the mac and compare it in constant time, and refuse the token once now >= expiry.
// An empty secret verifies nothing. The token carries the id, so it can be checked without any
// shared state; the random nonce makes every login's token different. A server that keeps tokens
// should keep their hashes, as it does with its own.
//
// This file needs only the standard library and OpenSSL, so the game and the server share it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tartlet {

class SocialToken {
public:
    static constexpr std::string_view kPrefix = "sst1";
    static constexpr std::size_t kMaxIdBytes = 64;
    static constexpr std::size_t kNonceHexDigits = 32;
    static constexpr std::size_t kMacHexDigits = 64;

    struct Claims {
        std::string socialId;
        std::int64_t expiresAtUnixSeconds = 0;
    };

    /// A new token with a random nonce; empty when the id or the secret is unusable, or no
    /// randomness could be had.
    static std::string Make(std::string_view socialId, std::int64_t expiresAtUnixSeconds, std::string_view secret);
    /// The same with a given nonce (32 lower-case hex digits), for fixed examples.
    static std::string MakeWithNonce(std::string_view socialId, std::int64_t expiresAtUnixSeconds,
                                     std::string_view nonceHex, std::string_view secret);

    /// The claims of a genuine token that has not expired at `nowUnixSeconds`; nothing otherwise.
    static std::optional<Claims> Verify(std::string_view token, std::string_view secret, std::int64_t nowUnixSeconds);

    static bool IsSocialId(std::string_view id);
};

}  // namespace tartlet
