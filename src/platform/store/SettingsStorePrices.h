#pragma once
// Store prices from a table in the settings, since this build has no store: the price of product
// P is the setting `store.price.P`, for example
//
//   store.price.tartlet.gems.small: "0,99 €"
//
// A product without an entry, with an empty entry, or with an id that could not be a key (empty,
// longer than kMaxProductIdBytes, or other than letters, digits and "._-") is a miss, and the shop
// keeps the balance sheet's text. The table is read at each call, so a `--set` override applies.

#include "platform/store/StorePrices.h"

#include <cstddef>

namespace tartlet {

class Settings;

class SettingsStorePrices : public StorePrices {
public:
    static constexpr std::size_t kMaxProductIdBytes = 100;
    static constexpr std::string_view kPrefix = "store.price.";

    explicit SettingsStorePrices(const Settings& settings) : settings_(settings) {}

    std::optional<std::string> LocalizedPrice(std::string_view productId) const override;

    static bool IsProductId(std::string_view productId);

private:
    const Settings& settings_;
};

}  // namespace tartlet
