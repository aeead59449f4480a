/*
 * A price lookup joins the prefix to a product id that IsProductId has accepted, so a rejected id
 * never reaches the settings.
 */
#include "platform/store/SettingsStorePrices.h"

#include "platform/Settings.h"

#include <algorithm>
#include <string>

namespace tartlet {

bool SettingsStorePrices::IsProductId(std::string_view productId) {
    if (productId.empty() || productId.size() > kMaxProductIdBytes) return false;
    // Explicit ASCII ranges, unlike std::isalnum, ignore the locale and accept negative chars,
    // which simply fail.
    return std::all_of(productId.begin(), productId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

std::optional<std::string> SettingsStorePrices::LocalizedPrice(std::string_view productId) const {
    if (!IsProductId(productId)) return std::nullopt;
    std::string key(kPrefix);
    key.append(productId);
    std::string price = settings_.GetString(key);
    if (price.empty()) return std::nullopt;
    return price;
}

}  // namespace tartlet
