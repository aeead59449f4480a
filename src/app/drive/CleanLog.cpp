// `cleanlog`: from that line on, the run fails on an error line, and on a warning that something
// asked for by name is missing (a sound, sprite, template, clip, animator state or parameter, a
// panel, an object or a term), as it does on an engine fault. An ordinary play-through logs neither.
// Other warnings pass: the game also writes its save and its counters at that level.
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tartlet::drive {
namespace {

/// Parts of the warnings that tell of something missing, in lower case.
constexpr std::array<std::string_view, 14> kMissingWords = {
    "missing",  "not found", "unknown",      "no sound", "no sprite",   "no template", "no clip",
    "no state", "no such",   "no object at", "has no ",  "cannot load", "no entry",    "no animator",
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& each : lower) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return lower;
}

void CleanLog(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 1, "cleanlog [off]");
    const bool off = !line.arguments().empty() && line.arguments()[0].text == "off";
    if (!line.arguments().empty() && !off) throw DriveError("usage: cleanlog [off]");
    driver.FailOnLogProblems(!off);
}

void AddCleanLog() {
    Registry::AddCommand({"cleanlog", "cleanlog [off]",
                          "from here an error line or a missing sound, sprite, state ... fails the run", CleanLog});
}
TARTLET_DRIVE_EXTENSION(AddCleanLog)

}  // namespace

bool Driver::IsLogProblem(LogLevel level, std::string_view text) {
    if (level == LogLevel::Fault) return false;  // counted and reported as a fault
    if (level == LogLevel::Error) return true;
    if (level != LogLevel::Warning) return false;
    const std::string lower = Lower(text);
    return std::any_of(kMissingWords.begin(), kMissingWords.end(),
                       [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace tartlet::drive
