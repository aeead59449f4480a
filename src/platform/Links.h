#pragma once
// Opens a web page in the player's browser: the store, the developer's pages, the social page, the
// privacy page. Only http and https addresses are opened; anything else is refused and logged,
// since an address may come from the network. Opening never blocks the frame.

#include <string_view>

namespace tartlet {

class Links {
public:
    virtual ~Links() = default;
    /// True when the address was handed to the browser.
    virtual bool Open(std::string_view url) = 0;

    /// An http or https address without spaces or control characters.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace tartlet
