// What the home map brings to the driver, for journeys to check what a player cannot read off
// a label:
//   animstate NAME STATE  condition: the named object's animator plays that state (the map's
//                         crown "In" and "Out", a chest's "Shake" ...)
//   event NAME            condition: the game has sent an analytics event of that name in this data
//                         folder (the engine analytics' record file holds a line for it)
//   onboard KIND          condition: some cell of the board holds a piece of that kind: line, bomb,
//                         super, or a piece type number
#include "app/App.h"
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "board/GameField.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "match3/Match3Types.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "platform/analytics/EngineAnalyticsRecorder.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

namespace tartlet::drive {
namespace {

Verdict AnimState(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 2, 2, "animstate NAME STATE");
    const std::vector<Object*> found = driver.targets().Named(arguments[0].text, false);
    if (found.empty()) return {false, fmt::format("no object '{}'", arguments[0].text)};
    if (found.size() > 1) throw DriveError(fmt::format("'{}' names {} objects", arguments[0].text, found.size()));
    const Animator* animator = found.front()->GetComponent<Animator>();
    if (!animator) return {false, fmt::format("'{}' has no animator", arguments[0].text)};
    const std::string playing = animator->currentState().name;
    return {playing == arguments[1].text, fmt::format("'{}' plays '{}'", arguments[0].text, playing)};
}

Verdict EventSent(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "event NAME");
    const auto* recorder =
        dynamic_cast<const EngineAnalyticsRecorder*>(driver.app().engine().Service<EngineAnalytics>());
    if (!recorder) return {false, "no engine analytics in this app"};
    // The recorder writes compact JSON, one event a line: its name is the member "name".
    const std::string wanted = fmt::format("\"name\":\"{}\"", arguments[0].text);
    std::ifstream file(recorder->recorder().file().path());
    int events = 0;
    for (std::string line; std::getline(file, line);) {
        ++events;
        if (line.find(wanted) != std::string::npos) return {true, "sent"};
    }
    return {false, fmt::format("not among {} recorded events", events)};
}

/// The piece types that a kind names; a number names itself.
std::vector<int> TypesOf(const Token& token) {
    using Match3::Match3Constants;
    if (token.text == "line") return {Match3Constants::HLINE_TYPE, Match3Constants::VLINE_TYPE};
    if (token.text == "bomb") return {Match3Constants::FIRST_BOMB_TYPE};
    if (token.text == "super") return {Match3Constants::SUPER_BONUS_TYPE};
    int type = 0;
    const char* end = token.text.data() + token.text.size();
    if (auto [stop, error] = std::from_chars(token.text.data(), end, type); error != std::errc() || stop != end) {
        throw DriveError("usage: onboard line|bomb|super|TYPE");
    }
    return {type};
}

Verdict OnBoard(Driver&, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "onboard line|bomb|super|TYPE");
    const std::vector<int> types = TypesOf(arguments[0]);
    const Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    if (!rules || !rules->gf || !rules->gf->field) return {false, "no board in this scene"};
    const Match3::Field& field = *rules->gf->field;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        for (int type : types) {
            if (field.GetType(itr) == type) return {true, fmt::format("cell {} holds type {}", itr, type)};
        }
    }
    return {false, fmt::format("none of {} cells holds it", field.numCells())};
}

void AddMetaConditions() {
    Registry::AddCondition({"animstate", "animstate NAME STATE", AnimState});
    Registry::AddCondition({"event", "event NAME", EventSent});
    Registry::AddCondition({"onboard", "onboard line|bomb|super|TYPE", OnBoard});
}
TARTLET_DRIVE_EXTENSION(AddMetaConditions)

}  // namespace
}  // namespace tartlet::drive
