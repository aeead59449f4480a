#pragma once
// The text form of the preferences file. One line a key, sorted, then a checksum of everything
// above it, so a torn or edited file is known as damaged:
//
//     tartlet-preferences 1
//     i<TAB>life<TAB>5
//     f<TAB>musicVolume<TAB>0.75
//     s<TAB>playerName<TAB>Ann\tMarie
//     sha256<TAB><64 hex digits>
//
// Keys and texts escape backslash, tab, line feed and carriage return as \\ \t \n \r.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tartlet {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferencesFormat {
public:
    static std::string Write(const PreferenceMap& values);
    /// Nothing when the text is not a whole, unaltered file of this form.
    static std::optional<PreferenceMap> Read(std::string_view text);
};

}  // namespace tartlet
