/*
 * Feeds bytes through OpenSSL's EVP digest calls: construction starts the digest, updates add to
 * it, and finishing closes it, so no update may follow.
 */
#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <fmt/format.h>

namespace tartlet {

struct Sha256::State {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }
};

Sha256::Sha256() : state(std::make_unique<State>()) {
    EVP_DigestInit_ex(state->context, EVP_sha256(), nullptr);
}

// Defaulted here because unique_ptr needs the full State to delete it.
Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    EVP_DigestUpdate(state->context, bytes.data(), bytes.size());
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(state->context, digest, &length);
    std::string hex;
    hex.reserve(length * 2);
    // Two digits a byte keep leading zeros: 10 becomes "0a".
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string Sha256::Hex(std::string_view bytes) {
    Sha256 hasher;
    hasher.Update(bytes);
    return hasher.FinishHex();
}

}  // namespace tartlet
