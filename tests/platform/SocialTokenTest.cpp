/*
 * Checks the signed login token in both directions: made from an id, an expiry and a secret, then
 * verified back to the id. One fixed token pins the exact text of the scheme, and most refusal
 * cases are small edits of it. Verify is given the current time as a number, so no clock is
 * needed.
 */
#include "protocol/SocialToken.h"

#include <gtest/gtest.h>

using namespace tartlet;

namespace {

constexpr std::string_view kTokenSecret = "tartlet-local-social-secret";
// The tests use kExpiry - 1 as the last second at which a token is valid; at kExpiry itself it is
// refused.
constexpr std::int64_t kExpiry = 2000000000;
constexpr std::string_view kNonce = "00112233445566778899aabbccddeeff";
// The same text as `printf 'sst1.100001.2000000000.<nonce>' | openssl dgst -sha256 -hmac <secret>`,
// so a server that builds the scheme from its description agrees with this one.
constexpr std::string_view kExample =
    "sst1.100001.2000000000.00112233445566778899aabbccddeeff."
    "cb35ed9f587f26dab72248bdc39b9d3d113aeff2ed4b45125ad04b08376a21df";

TEST(SocialToken, AFixedExampleMatchesTheDescribedScheme) {
    // A given nonce makes the result repeatable, so it can be compared in full; Make, used below,
    // gives a different text each time.
    EXPECT_EQ(SocialToken::MakeWithNonce("100001", kExpiry, kNonce, kTokenSecret), kExample);
    auto claims = SocialToken::Verify(kExample, kTokenSecret, kExpiry - 1);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->socialId, "100001");
    EXPECT_EQ(claims->expiresAtUnixSeconds, kExpiry);
}

TEST(SocialToken, EveryTokenIsNewAndVerifiesToItsId) {
    const std::string first = SocialToken::Make("100005", kExpiry, kTokenSecret);
    // Same id, expiry and secret as above, so the difference must come from the nonce.
    const std::string second = SocialToken::Make("100005", kExpiry, kTokenSecret);
    EXPECT_NE(first, second);
    EXPECT_NE(first, "100005");
    for (const std::string& token : {first, second}) {
        auto claims = SocialToken::Verify(token, kTokenSecret, kExpiry - 1);
        ASSERT_TRUE(claims);
        EXPECT_EQ(claims->socialId, "100005");
    }
    // Make reports bad input by returning empty text, so callers must check for it before using
    // the token.
    EXPECT_EQ(SocialToken::Make("100005", kExpiry, ""), "") << "no token without a secret";
    EXPECT_EQ(SocialToken::Make("a.b", kExpiry, kTokenSecret), "") << "an id with a dot would change the parts";
}

TEST(SocialToken, RefusesForgedMalformedAndExpiredTokens) {
    const std::string good(kExample);
    std::string flipped = good;
    // Picks a digit that surely differs from the present one: the example ends in f, which becomes
    // 0.
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    std::string otherId = good;
    // "sst1." takes positions 0 to 4, so the id starts at 5 and is six characters long. The new id
    // has the same length, which leaves the other parts where they were.
    otherId.replace(5, 6, "100002");  // the id changed, the mac kept
    // Rows that do not test time use kExpiry - 1, so expiry cannot be the cause of their refusal.
    const struct {
        const char* what;
        std::string token;
        std::string_view secret;
        std::int64_t now;
    } cases[] = {
        {"a changed mac", flipped, kTokenSecret, kExpiry - 1},
        {"another id under the same mac", otherId, kTokenSecret, kExpiry - 1},
        {"another secret", good, "guessed-secret", kExpiry - 1},
        {"an empty secret", good, "", kExpiry - 1},
        {"expired: now is the expiry", good, kTokenSecret, kExpiry},
        {"long expired", good, kTokenSecret, kExpiry + 86400},
        {"the bare id", "100001", kTokenSecret, kExpiry - 1},
        {"an id with a prefix", "standin:100001", kTokenSecret, kExpiry - 1},
        {"the empty text", "", kTokenSecret, kExpiry - 1},
        {"another prefix", "sst2" + good.substr(4), kTokenSecret, kExpiry - 1},
        {"a sixth part", good + ".00", kTokenSecret, kExpiry - 1},
        {"upper-case hex", good.substr(0, good.size() - 64) + std::string(64, 'A'), kTokenSecret, kExpiry - 1},
        {"a short mac", good.substr(0, good.size() - 1), kTokenSecret, kExpiry - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(SocialToken::Verify(c.token, c.secret, c.now));
    }
}

}  // namespace
