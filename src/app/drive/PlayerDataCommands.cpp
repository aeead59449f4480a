// The player's integer store in a journey: `data KEY N` sets an entry (lives go through the save,
// so their timer starts or stops as in play), and the condition `data KEY N` reads one.
// `datastr KEY "text"` sets a text of the save (as the online layer does with gifted lives).
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"

#include <fmt/format.h>

#include <charconv>

namespace tartlet::drive {
namespace {

constexpr std::string_view kLives = "life";

int ReadNumber(const Token& token) {
    int number = 0;
    const char* end = token.text.data() + token.text.size();
    auto [stop, error] = std::from_chars(token.text.data(), end, number);
    if (error != std::errc() || stop != end) throw DriveError("usage: data KEY N (a whole number)");
    return number;
}

void SetData(Driver&, const ScriptLine& line) {
    auto arguments = line.arguments();
    ExpectCount(arguments, 2, 2, "data KEY N");
    const int value = ReadNumber(arguments[1]);
    if (arguments[0].text == kLives && GameSave::inst) {
        GameSave::inst->numLife(value);
    } else {
        Exp::PlayerData::Set(arguments[0].text, value);
    }
}

void SetDataText(Driver&, const ScriptLine& line) {
    auto arguments = line.arguments();
    ExpectCount(arguments, 2, 2, "datastr KEY \"text\"");
    if (!GameSave::inst) throw DriveError("datastr: the save is not loaded yet");
    GameSave::inst->SetDataStr(arguments[0].text, arguments[1].text);
}

Verdict DataIs(Driver&, std::span<const Token> arguments) {
    ExpectCount(arguments, 2, 2, "data KEY N");
    const int found = Exp::PlayerData::GetInt(arguments[0].text);
    return {found == ReadNumber(arguments[1]), fmt::format("{} is {}", arguments[0].text, found)};
}

void AddPlayerData() {
    Registry::AddCommand(
        {"data", "data KEY N", "set an entry of the player's integer store (life, money ...)", SetData});
    Registry::AddCommand({"datastr", "datastr KEY \"text\"", "set a text of the player's save", SetDataText});
    Registry::AddCondition({"data", "data KEY N", DataIs});
}
TARTLET_DRIVE_EXTENSION(AddPlayerData)

}  // namespace
}  // namespace tartlet::drive
