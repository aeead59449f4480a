#pragma once
// Positional formatting in the style of the game's texts: "{0} of {1}", "{0:D2}", "{0:F1}",
// "{0:N0}" (thousands separated by commas). It never throws: a missing argument or a broken
// pattern leaves that part of the pattern as it is. Terms of the localization use it.

#include "engine/core/Values.h"

#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

/// One argument: a number keeps its kind so that ":D2" or ":F1" can shape it.
struct FormatArg {
    enum class Kind { Text, Int, Float } kind = Kind::Text;
    std::string text;
    long long integer = 0;
    double real = 0;

    FormatArg(std::string_view value) : text(value) {}
    FormatArg(const std::string& value) : text(value) {}
    FormatArg(const char* value) : text(value ? value : "") {}
    FormatArg(int value) : kind(Kind::Int), integer(value) {}
    FormatArg(long value) : kind(Kind::Int), integer(value) {}
    FormatArg(long long value) : kind(Kind::Int), integer(value) {}
    FormatArg(unsigned value) : kind(Kind::Int), integer(value) {}
    FormatArg(float value) : kind(Kind::Float), real(value) {}
    FormatArg(double value) : kind(Kind::Float), real(value) {}
};

std::string FormatPattern(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatPattern(pattern, {FormatArg(args)...});
}

}  // namespace tartlet
