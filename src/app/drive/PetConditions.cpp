// What the pet brings to the driver, for journeys to check what a player sees it do and count:
//   petstate NAME      condition: the pet of the scene plays that animator state
//   meter KIND N       condition: the pet's food, sleep or training meter reads N (within a point)
//   petexp N           condition: the pet's experience is N
//   stat NAME N        condition: the game's statistic of that name holds N
//   taps N TARGET GAP  N taps on TARGET, GAP seconds apart (the pet's tapping games)
//   petplay STATE      the pet switches to an animator state at once, to look at its frames
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "engine/anim/Animator.h"
#include "pet/anim/AnimationController.h"
#include "pet/needs/OssikLevelManager.h"
#include "pet/needs/TimeManager.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tartlet::drive {
namespace {

constexpr float kMeterSlack = 1;  // points

Verdict PetState(Driver&, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "petstate NAME");
    const AnimationController* pet = AnimationController::inst.get();
    const Animator* animator = pet ? pet->animator() : nullptr;
    if (!animator) return {false, "no pet in this scene"};
    const std::string playing = animator->currentState().name;
    return {playing == arguments[0].text, fmt::format("the pet plays '{}'", playing)};
}

Verdict Meter(Driver&, std::span<const Token> arguments) {
    constexpr const char* kUsage = "meter eat|sleep|training N";
    ExpectCount(arguments, 2, 2, kUsage);
    const TimeManager* needs = TimeManager::inst.get();
    if (!needs) return {false, "no pet meters"};
    const std::string& kind = arguments[0].text;
    float value = 0;
    if (kind == "eat") {
        value = needs->curPointEat;
    } else if (kind == "sleep") {
        value = needs->curPointSleep;
    } else if (kind == "training") {
        value = needs->curPointTraining;
    } else {
        throw DriveError(fmt::format("usage: {}", kUsage));
    }
    const float wanted = ReadNumber(arguments[1], kUsage);
    // A meter falls a little every frame: it reads N while it is within a point of N.
    return {std::abs(value - wanted) < kMeterSlack, fmt::format("the {} meter reads {:.2f}", kind, value)};
}

Verdict PetExp(Driver&, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "petexp N");
    const OssikLevelManager* level = OssikLevelManager::inst.get();
    if (!level) return {false, "no pet level"};
    const float wanted = ReadNumber(arguments[0], "petexp N");
    return {static_cast<float>(level->curOssikExp()) == wanted,
            fmt::format("the pet has {} experience at level {}", level->curOssikExp(), level->curLevel())};
}

Verdict Stat(Driver&, std::span<const Token> arguments) {
    ExpectCount(arguments, 2, 2, "stat NAME N");
    const auto* statistics = GameStatistic::inst();
    if (!statistics) return {false, "no statistics"};
    const float found = statistics->GetStatValue(arguments[0].text);
    return {found == ReadNumber(arguments[1], "stat NAME N"), fmt::format("{} is {}", arguments[0].text, found)};
}

void Taps(Driver& driver, const ScriptLine& line) {
    constexpr const char* kUsage = "taps N TARGET GAP";
    auto arguments = line.arguments();
    ExpectCount(arguments, 3, 3, kUsage);
    const float count = ReadNumber(arguments[0], kUsage);
    const float gap = ReadSeconds(arguments[2]);
    ScriptLine tap = line;
    tap.tokens = {Token{"tap"}, arguments[1]};
    for (int i = 0; i < static_cast<int>(count); ++i) {
        driver.RunLine(tap);
        driver.Wait(gap);
    }
}

void PetPlay(Driver&, const ScriptLine& line) {
    auto arguments = line.arguments();
    ExpectCount(arguments, 1, 1, "petplay STATE");
    const AnimationController* pet = AnimationController::inst.get();
    Animator* animator = pet ? pet->animator() : nullptr;
    if (!animator) throw DriveError("no pet in this scene");
    animator->Play(arguments[0].text);
    if (animator->currentState().name != arguments[0].text) {
        throw DriveError(fmt::format("the pet has no state '{}'", arguments[0].text));
    }
}

void AddPetConditions() {
    Registry::AddCommand(
        {"petplay", "petplay STATE", "the pet plays an animator state at once (to look at it)", PetPlay});
    Registry::AddCommand({"taps", "taps N TARGET GAP", "N taps on TARGET, GAP seconds apart", Taps});
    Registry::AddCondition({"petstate", "petstate NAME", PetState});
    Registry::AddCondition({"meter", "meter eat|sleep|training N", Meter});
    Registry::AddCondition({"petexp", "petexp N", PetExp});
    Registry::AddCondition({"stat", "stat NAME N", Stat});
}
TARTLET_DRIVE_EXTENSION(AddPetConditions)

}  // namespace
}  // namespace tartlet::drive
