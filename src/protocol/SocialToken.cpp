/*
 * Makes and checks signed text tokens that carry a social id and an expiry. Make draws a random
 * nonce and hands over to MakeWithNonce, which joins the first four parts and appends a mac over
 * them; Verify splits the text, checks each part's form, recomputes the mac over the same bytes
 * and then looks at the time it was given. Nothing is kept between calls, so both sides need only
 * the same secret.
 */
#include "protocol/SocialToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace tartlet {
namespace {

constexpr std::size_t kParts = 5;
constexpr std::size_t kNonceBytes = 16;

std::string HexOf(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0xF]);
    }
    return hex;
}

bool IsLowerHex(std::string_view text, std::size_t digits) {
    return text.size() == digits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// An empty secret gives no mac at all, so MakeWithNonce returns an empty token and Verify refuses
// the token. SHA-256 yields 32 bytes, hence the 64 hex digits of kMacHexDigits.
std::optional<std::string> Mac(std::string_view message, std::string_view secret) {
    if (secret.empty()) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length)) {
        return std::nullopt;
    }
    return HexOf(digest.data(), length);
}

// Accepts just the form std::to_string writes for a positive number, so an expiry has one
// spelling: "5000" passes, while "05000", "0", "-5" and "5000x" are refused. An int64 has at most
// 19 digits; from_chars reports a 19-digit number above its maximum.
std::optional<std::int64_t> ParseExpiry(std::string_view text) {
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Stops after kParts + 1 pieces, enough for Verify to see that there are too many: a text with a
// hundred dots yields six views. The views point into the caller's text.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (parts.size() <= kParts) {
        const std::size_t dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

// The dot is not in the alphabet, which keeps an id from adding parts to the token.
bool SocialToken::IsSocialId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxIdBytes && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

std::string SocialToken::MakeWithNonce(std::string_view socialId, std::int64_t expiresAtUnixSeconds,
                                       std::string_view nonceHex, std::string_view secret) {
    if (!IsSocialId(socialId) || expiresAtUnixSeconds <= 0 || !IsLowerHex(nonceHex, kNonceHexDigits)) return {};
    std::string token(kPrefix);
    token.append(".").append(socialId).append(".").append(std::to_string(expiresAtUnixSeconds));
    token.append(".").append(nonceHex);
    auto mac = Mac(token, secret);
    if (!mac) return {};
    return token.append(".").append(*mac);
}

std::string SocialToken::Make(std::string_view socialId, std::int64_t expiresAtUnixSeconds, std::string_view secret) {
    std::array<unsigned char, kNonceBytes> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return {};
    return MakeWithNonce(socialId, expiresAtUnixSeconds, HexOf(nonce.data(), nonce.size()), secret);
}

std::optional<SocialToken::Claims> SocialToken::Verify(std::string_view token, std::string_view secret,
                                                       std::int64_t nowUnixSeconds) {
    const auto parts = Split(token);
    if (parts.size() != kParts || parts[0] != kPrefix || !IsSocialId(parts[1]) ||
        !IsLowerHex(parts[3], kNonceHexDigits) || !IsLowerHex(parts[4], kMacHexDigits)) {
        return std::nullopt;
    }
    const auto expiry = ParseExpiry(parts[2]);
    if (!expiry) return std::nullopt;
    // Drops the last dot and the mac, leaving what MakeWithNonce signed: with id 100001 and expiry
    // 5000 the token has 114 characters, of which 114 - 64 - 1 = 49 are covered. The form checks
    // above ensure that the mac part has the 64 characters CRYPTO_memcmp reads.
    const auto expected = Mac(token.substr(0, token.size() - kMacHexDigits - 1), secret);
    if (!expected || CRYPTO_memcmp(expected->data(), parts[4].data(), kMacHexDigits) != 0) return std::nullopt;
    if (nowUnixSeconds >= *expiry) return std::nullopt;
    return Claims{std::string(parts[1]), *expiry};
}

}  // namespace tartlet
