#include "platform/ContentBundles.h"

#include <algorithm>

#include <fmt/format.h>

namespace tartlet {
namespace {

constexpr std::size_t kShortestHash = 32;
constexpr std::size_t kLongestHash = 64;

char LowerHex(char c) {
    return (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

BundleKey BundleKey::ByHash(std::string_view hex) {
    BundleKey key;
    key.hashed = true;
    key.hash.resize(hex.size());
    std::transform(hex.begin(), hex.end(), key.hash.begin(), LowerHex);
    return key;
}

BundleKey BundleKey::ByVersion(int number) {
    BundleKey key;
    key.version = number;
    return key;
}

bool BundleKey::valid() const {
    if (!byHash()) return true;
    return hash.size() >= kShortestHash && hash.size() <= kLongestHash &&
           std::all_of(hash.begin(), hash.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string BundleKey::CacheFileName() const {
    return byHash() ? fmt::format("h-{}.zip", hash) : fmt::format("v-{}.zip", version);
}

}  // namespace tartlet
