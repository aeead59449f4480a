#pragma once
// The in-app store's localized price text of a premium pack, as the premium shop shows it. The
// shop asks by the pack's product id; a miss is normal (no store, an unknown pack), and the shop
// then keeps the price text it already shows, the one of the balance sheet.

#include <optional>
#include <string>
#include <string_view>

namespace tartlet {

class StorePrices {
public:
    virtual ~StorePrices() = default;
    /// The price as the store would show it ("0,99 €"), or nothing.
    virtual std::optional<std::string> LocalizedPrice(std::string_view productId) const = 0;
};

}  // namespace tartlet
