/*
 * Turns random bytes and SHA-256 digests from OpenSSL into lower-case hex, and builds a comparison
 * of two texts on those digests. A failed random or hash call throws std::runtime_error, so the
 * caller gets no partial result.
 */
#include "server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace tartlet::server::crypto {
namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        text[2 * i] = kDigits[data[i] >> 4];
        text[2 * i + 1] = kDigits[data[i] & 0x0F];
    }
    return text;
}

}  // namespace

// The text is twice as long as the count asked for: RandomHex(8) gives 16 characters.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return Hex(buffer.data(), bytes);
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("hash failed");
    }
    return Hex(digest, size);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Compare hashes so that the time depends on neither length nor content.
    std::string ha = Sha256Hex(a);
    std::string hb = Sha256Hex(b);
    // Both digests are 64 characters whatever the lengths of a and b, so one size bounds both
    // reads.
    return CRYPTO_memcmp(ha.data(), hb.data(), ha.size()) == 0;
}

}  // namespace tartlet::server::crypto
