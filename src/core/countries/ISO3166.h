#pragma once
// The built-in country table: the 249 countries of ISO 3166-1 in the order of their English names.
// The game server's country request gets the player's two-letter code from the reachability host
// and looks the name up here. The table is made by the build from the iso-codes package, and a
// fresh copy is built for every call: the only caller asks a few times a run.

#include "core/countries/ISO3166Country.h"

#include <optional>
#include <string_view>
#include <vector>

class ISO3166 {
public:
    /// The first country whose two-letter code is exactly `alpha2` (capitals: "ru" finds none).
    static std::optional<ISO3166Country> FromAlpha2(std::string_view alpha2);
    /// Every country, in the table's order.
    static std::vector<ISO3166Country> GetCollection() { return BuildCollection(); }

private:
    static std::vector<ISO3166Country> BuildCollection();
};
