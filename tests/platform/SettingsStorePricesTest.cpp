/*
 * Fills a Settings with prices under `store.price.` plus the product id and checks which lookups
 * give a price. Missing prices, empty prices and refused ids all end as no value. The table is
 * changed once more after the reader is built.
 */
#include "platform/Settings.h"
#include "platform/store/SettingsStorePrices.h"

#include <gtest/gtest.h>

using namespace tartlet;

namespace {

TEST(SettingsStorePrices, ReadsTheTableAndMissesWhatItCannotAnswer) {
    Settings settings;
    settings.Set("store.price.gems.small", "0,99 €");
    settings.Set("store.price.gems_big-2", "$4.99");
    settings.Set("store.price.gems.empty", "");
    // The key is present, so a miss for `a/b` shows that the id itself is refused.
    settings.Set("store.price.a/b", "should never be read");
    // Must not work from a copy taken here: the last check sets a price afterwards.
    const SettingsStorePrices prices(settings);

    const struct {
        std::string productId;
        std::optional<std::string> price;
    } cases[] = {
        {"gems.small", "0,99 €"},
        {"gems_big-2", "$4.99"},
        {"gems.unknown", std::nullopt},
        {"gems.empty", std::nullopt},
        {"", std::nullopt},
        {"a/b", std::nullopt},
        {"gems small", std::nullopt},
        {std::string(SettingsStorePrices::kMaxProductIdBytes + 1, 'g'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        EXPECT_EQ(prices.LocalizedPrice(c.productId), c.price);
    }

    settings.Set("store.price.gems.unknown", "1,99 €");  // a later override applies at once
    EXPECT_EQ(prices.LocalizedPrice("gems.unknown"), "1,99 €");
}

}  // namespace
