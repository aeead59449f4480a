#pragma once
// Calendar time from year 1 to 9999 in 100-nanosecond ticks, with a kind (local or UTC), and
// one text form on every device: "MM/dd/yyyy HH:mm:ss" (short date "MM/dd/yyyy"), so that a
// save written on one machine reads back on any other. Seconds spans are plain doubles.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tartlet {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    enum class Kind : std::uint8_t { Unspecified, Utc, Local };

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified) : ticks_(ticks), kind_(kind) {}
    /// Clamped to the valid range; month 1-12, day 1-31.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Unspecified);
    /// Seconds since 1970-01-01 UTC.
    static DateTime FromUnixSeconds(double seconds, Kind kind = Kind::Utc);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue();

    std::int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    double ToUnixSeconds() const;

    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;  // 1-based
    int dayOfWeek() const;  // 0 = Sunday
    int hour() const;
    int minute() const;
    int second() const;
    DateTime date() const;  // midnight of the same day

    /// Saturates at the ends of the range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    /// this - other, in seconds.
    double SecondsSince(const DateTime& other) const;

    std::string ToText() const;       // "MM/dd/yyyy HH:mm:ss"
    std::string ToShortDate() const;  // "MM/dd/yyyy"
    /// Reads ToText or ToShortDate forms (and ISO "yyyy-MM-ddTHH:mm:ss[.fff][Z]").
    static std::optional<DateTime> Parse(std::string_view text, Kind kind = Kind::Unspecified);
    /// A custom pattern of yyyy, MM, dd, HH, mm, ss; anything else is copied.
    std::string ToText(std::string_view pattern) const;

    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace tartlet
