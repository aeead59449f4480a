#pragma once
// Small wrappers over OpenSSL: random ids and secrets, hashes for what is stored (tokens, device
// ids), and a comparison that takes the same time for every input (the server key).

#include <cstddef>
#include <string>
#include <string_view>

namespace tartlet::server::crypto {

/// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(std::size_t bytes);
/// SHA-256 as lower-case hex.
std::string Sha256Hex(std::string_view text);
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace tartlet::server::crypto
