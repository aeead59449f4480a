// The country table: 249 rows made from the iso-codes package, in the game's names and order.
#include "core/countries/ISO3166.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// An absent code gives the size of the table, 249, not an error. The neighbour checks below still
// cannot pass by accident: that would need the other country to be the last row, and the last row
// is checked to be Zimbabwe.
std::ptrdiff_t Position(const std::vector<ISO3166Country>& countries, std::string_view alpha2) {
    auto found = std::find_if(countries.begin(), countries.end(), [&](const auto& c) { return c.Alpha2() == alpha2; });
    return found - countries.begin();
}

TEST(CountryCodes, TheTableHoldsEveryCountryOnceInTheOrderOfItsNames) {
    const std::vector<ISO3166Country> countries = ISO3166::GetCollection();
    // Ends the test on a wrong count, because front() and back() need a row and the uniqueness
    // check below compares against this same number.
    ASSERT_EQ(countries.size(), 249u);
    std::set<std::string> alpha2;
    std::set<std::string> alpha3;
    for (const ISO3166Country& country : countries) {
        EXPECT_EQ(country.Alpha2().size(), 2u) << country.Name();
        EXPECT_EQ(country.Alpha3().size(), 3u) << country.Name();
        alpha2.insert(country.Alpha2());
        alpha3.insert(country.Alpha3());
    }
    // A set drops repeats, so 249 rows can give 249 different codes only if no two rows share one.
    EXPECT_EQ(alpha2.size(), 249u);
    EXPECT_EQ(alpha3.size(), 249u);
    EXPECT_EQ(countries.front().Name(), "Afghanistan");
    EXPECT_EQ(countries.back().Name(), "Zimbabwe");
    // The game's own rows keep the place of the standard's name.
    EXPECT_EQ(Position(countries, "RU"), Position(countries, "RO") + 1);
    // Sorting the rows again by Name() would break these checks: "Россия" would leave its place
    // between RO and RW, and "USA" its place between GB and UM.
    EXPECT_EQ(Position(countries, "RW"), Position(countries, "RU") + 1);
    EXPECT_EQ(Position(countries, "US"), Position(countries, "GB") + 1);
    EXPECT_EQ(Position(countries, "UM"), Position(countries, "US") + 1);
    EXPECT_EQ(Position(countries, "AX"), Position(countries, "AF") + 1) << "Åland sorts as Aland";
}

TEST(CountryCodes, ACodeFindsTheGamesName) {
    struct Row {
        const char* alpha2;
        const char* name;
        const char* alpha3;
        int numeric;
    };
    // The first row spells out its type so that the compiler can deduce the list's type; the rest
    // need only braces. Numeric codes are written without leading zeros, because C++ reads 044 as
    // octal, which is 36.
    for (const Row& row : {Row{"RU", "Россия", "RUS", 643},
                           {"IO", "British Indian Ocean Territory", "IOT", 86},
                           {"US", "USA", "USA", 840},
                           {"TW", "Taiwan, Province of China", "TWN", 158},
                           {"CZ", "Czech Republic", "CZE", 203},
                           {"SZ", "Swaziland", "SWZ", 748},
                           {"MK", "Macedonia (the former Yugoslav Republic of)", "MKD", 807},
                           {"BO", "Bolivia (Plurinational State of)", "BOL", 68},
                           {"CD", "Congo (Democratic Republic of the)", "COD", 180},
                           {"KP", "Korea (Democratic People's Republic of)", "PRK", 408},
                           {"KR", "Korea (Republic of)", "KOR", 410},
                           {"MD", "Moldova (Republic of)", "MDA", 498},
                           {"BS", "Bahamas", "BHS", 44},
                           {"AD", "Andorra", "AND", 20}}) {
        auto country = ISO3166::FromAlpha2(row.alpha2);
        // Ends the test before an empty result is dereferenced below.
        ASSERT_TRUE(country) << row.alpha2;
        EXPECT_EQ(country->Name(), row.name);
        EXPECT_EQ(country->Alpha3(), row.alpha3);
        EXPECT_EQ(country->NumericCode(), row.numeric);
    }
    // The match is exact: lower case, a leading space and a three-letter code all miss, so callers
    // must tidy their input first.
    for (const char* miss : {"ru", "", "RUS", "XX", " RU"})
        EXPECT_FALSE(ISO3166::FromAlpha2(miss)) << '"' << miss << '"';
}

}  // namespace
