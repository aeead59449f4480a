/*
 * Builds the country list from the compiled-in rows and searches it by two-letter code.
 */
#include "core/countries/ISO3166.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

struct CountryRow {
    const char* name;
    const char* alpha2;
    const char* alpha3;
    std::int32_t numeric;
};

// The included file supplies only the rows, each in CountryRow's field order: name, two-letter
// code, three-letter code, number.
constexpr CountryRow kCountries[] = {
#include "ISO3166Table.inc"
};

}  // namespace

std::vector<ISO3166Country> ISO3166::BuildCollection() {
    std::vector<ISO3166Country> countries;
    countries.reserve(std::size(kCountries));
    for (const CountryRow& row : kCountries) countries.emplace_back(row.name, row.alpha2, row.alpha3, row.numeric);
    return countries;
}

std::optional<ISO3166Country> ISO3166::FromAlpha2(std::string_view alpha2) {
    std::vector<ISO3166Country> countries = BuildCollection();
    auto found = std::find_if(countries.begin(), countries.end(),
                              [&](const ISO3166Country& country) { return country.Alpha2() == alpha2; });
    if (found == countries.end()) return std::nullopt;
    // Returned as a copy, because the list it was found in ends with this call.
    return *found;
}
