/*
 * Converts between a single tick count and calendar parts, and between ticks and text. Ticks are
 * split into whole days and a rest: the two civil functions turn the day number into a date and
 * back, and the clock parts come from remainders. Construction from parts and adding seconds pull
 * values into range, while Parse refuses what is out of range. The kind is carried along but never
 * shifts the ticks.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tartlet {
namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Shift so that the year starts in March; then count from year 0 and subtract year 1's offset.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Counting from March puts the leap day last, so one formula fits the months: April gives (153
    // * 1 + 2) / 5 = 31 days before it, May 61. For 0001-01-01 the year becomes 0 and the day 306,
    // so the result is 0.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t fromYear0March = era * 146097 + dayOfEra;
    return fromYear0March - 306;  // 0001-01-01 is 306 days after 0000-03-01
}

// Inverse of DaysFromCivil, with the same years that begin in March.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where a plain division would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the year that began in March, so they belong to the next civil
    // year.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; both callers see to that first.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Takes at most digitsMax digits and leaves the rest for the caller's next check. With too few
// digits the text stays untouched. No caller asks for more than nine digits, so the number fits an
// int.
bool ReadInt(std::string_view& text, int digitsMin, int digitsMax, int& out) {
    std::size_t length = 0;
    while (length < text.size() && length < static_cast<std::size_t>(digitsMax) &&
           std::isdigit(static_cast<unsigned char>(text[length])))
        ++length;
    if (length < static_cast<std::size_t>(digitsMin)) return false;
    std::from_chars(text.data(), text.data() + length, out);
    text.remove_prefix(length);
    return true;
}

// Consumes the character only on a match, so Parse can also use it to test for optional parts.
bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are clamped first because the day's limit depends on them: 30 February 2023
    // becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    std::int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay +
                         (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, Kind kind) {
    return DateTime(kUnixEpochTicks, kind).AddSeconds(seconds);
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

double DateTime::ToUnixSeconds() const {
    // The subtraction is done in whole ticks, so the large common part is gone before anything is
    // rounded to a double.
    return static_cast<double>(ticks_ - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

int DateTime::year() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::dayOfYear() const {
    int y = year();
    return static_cast<int>(ticks_ / kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}
// Day 0 gives 1, Monday; 1970-01-01 is day 719162, and 719163 % 7 = 4, Thursday.
int DateTime::dayOfWeek() const {
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday
int DateTime::hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond));
}
// The days need not be removed first, since a day is a whole number of hours.
int DateTime::minute() const {
    return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
}
int DateTime::second() const {
    return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond);
}
DateTime DateTime::date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double added = static_cast<double>(ticks_) + seconds * static_cast<double>(kTicksPerSecond);
    // Not-a-number also ends at the earliest time, because llround has no usable result for it.
    if (std::isnan(added) || added <= 0) return DateTime(0, kind_);
    // As a double the maximum rounds up by one tick, so this test must catch equality and return
    // the exact integer.
    if (added >= static_cast<double>(kMaxTicks)) return DateTime(kMaxTicks, kind_);
    return DateTime(static_cast<std::int64_t>(std::llround(added)), kind_);
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToText() const {
    return ToText("MM/dd/yyyy HH:mm:ss");
}
std::string DateTime::ToShortDate() const {
    return ToText("MM/dd/yyyy");
}

// Tokens are case-sensitive, MM for the month and mm for the minute, and a lone letter such as M
// is copied as it stands.
std::string DateTime::ToText(std::string_view pattern) const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        auto starts = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
        if (starts("yyyy")) {
            out += fmt::format("{:04}", y);
            i += 4;
        } else if (starts("MM")) {
            out += fmt::format("{:02}", m);
            i += 2;
        } else if (starts("dd")) {
            out += fmt::format("{:02}", d);
            i += 2;
        } else if (starts("HH")) {
            out += fmt::format("{:02}", hour());
            i += 2;
        } else if (starts("mm")) {
            out += fmt::format("{:02}", minute());
            i += 2;
        } else if (starts("ss")) {
            out += fmt::format("{:02}", second());
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, Kind kind) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string_view rest = text;
    // The length test comes first so that index 4 exists; a short date such as 1/2/2024 goes to
    // the slash form.
    if (text.size() >= 10 && text[4] == '-') {  // ISO
        if (!ReadInt(rest, 4, 4, year) || !Expect(rest, '-') || !ReadInt(rest, 2, 2, month) || !Expect(rest, '-') ||
            !ReadInt(rest, 2, 2, day)) {
            return std::nullopt;
        }
        if (!rest.empty() && (rest.front() == 'T' || rest.front() == ' ')) {
            rest.remove_prefix(1);
            if (!ReadInt(rest, 2, 2, hour) || !Expect(rest, ':') || !ReadInt(rest, 2, 2, minute)) return std::nullopt;
            if (Expect(rest, ':') && !ReadInt(rest, 2, 2, second)) return std::nullopt;
            // The fraction must be digits but is dropped, so the result is in whole seconds.
            if (Expect(rest, '.')) {
                int fraction = 0;
                if (!ReadInt(rest, 1, 9, fraction)) return std::nullopt;
            }
            // A trailing Z overrides the kind the caller passed.
            if (Expect(rest, 'Z')) kind = Kind::Utc;
        }
    } else {
        if (!ReadInt(rest, 1, 2, month) || !Expect(rest, '/') || !ReadInt(rest, 1, 2, day) || !Expect(rest, '/') ||
            !ReadInt(rest, 4, 4, year)) {
            return std::nullopt;
        }
        if (!rest.empty()) {
            if (!Expect(rest, ' ') || !ReadInt(rest, 1, 2, hour) || !Expect(rest, ':') ||
                !ReadInt(rest, 2, 2, minute)) {
                return std::nullopt;
            }
            if (Expect(rest, ':') && !ReadInt(rest, 2, 2, second)) return std::nullopt;
        }
    }
    // Anything left over refuses the whole text, including a numeric zone offset such as +02:00.
    if (!rest.empty()) return std::nullopt;
    // Checked here because FromParts would clamp 02/30 to a real day instead of refusing it. The
    // month is tested before DaysInMonth uses it as an index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    return FromParts(year, month, day, hour, minute, second, kind);
}

}  // namespace tartlet
