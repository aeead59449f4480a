// What a bot run from the level scene brings to the driver, for journeys to check the run that
// the developer's "Test bot" button starts (its overlay draws no texts that `shows` could read):
//   timescale V        condition: the game's time scale is V
//   bot running|stopped     condition: a run is going on, or not
//   bot toolbar             condition: the run's toolbar (its bot toggle) is shown
//   bot try|games|errors N  condition: the run's try, or the games or Errors of its level's row, is N
#include "app/App.h"
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tools/bot/BotTestRunner.h"
#include "tools/bot/UIEditGame.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tartlet::drive {
namespace {

constexpr float kScaleSlack = 0.001f;

Verdict TimeScale(Driver& driver, std::span<const Token> arguments) {
    constexpr const char* kUsage = "timescale V";
    ExpectCount(arguments, 1, 1, kUsage);
    const float wanted = ReadNumber(arguments[0], kUsage);
    const float scale = driver.app().engine().time().timeScale;
    return {std::fabs(scale - wanted) <= kScaleSlack, fmt::format("the time scale is {}", scale)};
}

Verdict Bot(Driver&, std::span<const Token> arguments) {
    constexpr const char* kUsage = "bot running|stopped|toolbar | bot try|games|errors N";
    ExpectCount(arguments, 1, 2, kUsage);
    const Match3::BotTestRunner* runner = Match3::BotTestRunner::inst.get();
    if (!runner || !runner->Results) return {false, "no bot runner in this scene"};
    const Match3::BotResults& store = *runner->Results;
    const std::string& what = arguments[0].text;
    if (arguments.size() == 1 && what == "toolbar") {
        const Match3::UIEditGame* toolbar = Match3::UIEditGame::current.get();
        const bool shown = toolbar && toolbar->object().activeInHierarchy();
        return {shown, shown ? "the toolbar is shown" : "no toolbar"};
    }
    if (arguments.size() == 1) {
        if (what != "running" && what != "stopped") throw DriveError(fmt::format("usage: {}", kUsage));
        return {store.Running == (what == "running"), store.Running ? "a run is going on" : "no run"};
    }
    const int wanted = static_cast<int>(ReadNumber(arguments[1], kUsage));
    const Match3::BotResult* row = store.Row(store.CurrentLevel);
    int value = 0;
    if (what == "try") {
        value = store.CurrentTry;
    } else if (what == "games") {
        value = row ? row->GamesCount : 0;
    } else if (what == "errors") {
        value = row ? row->ErrorCount : 0;
    } else {
        throw DriveError(fmt::format("usage: {}", kUsage));
    }
    return {value == wanted, fmt::format("the run's {} is {}", what, value)};
}

void AddBotConditions() {
    Registry::AddCondition({"timescale", "timescale V", TimeScale});
    Registry::AddCondition({"bot", "bot running|stopped|toolbar | bot try|games|errors N", Bot});
}

}  // namespace

TARTLET_DRIVE_EXTENSION(AddBotConditions)

}  // namespace tartlet::drive
