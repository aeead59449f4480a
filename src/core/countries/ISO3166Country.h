#pragma once
// One country of the ISO 3166-1 table: its English name as the game shows it, the two- and
// three-letter codes and the numeric code. The table (ISO3166) makes these; nothing else changes
// them.

#include <cstdint>
#include <string>
#include <utility>

class ISO3166Country {
public:
    ISO3166Country(std::string name, std::string alpha2, std::string alpha3, std::int32_t numericCode)
        : name_(std::move(name)), alpha2_(std::move(alpha2)), alpha3_(std::move(alpha3)), numericCode_(numericCode) {}

    const std::string& Name() const { return name_; }
    /// Two capital letters, as the reachability host answers ("RU").
    const std::string& Alpha2() const { return alpha2_; }
    const std::string& Alpha3() const { return alpha3_; }
    std::int32_t NumericCode() const { return numericCode_; }

private:
    std::string name_;
    std::string alpha2_;
    std::string alpha3_;
    std::int32_t numericCode_;
};
