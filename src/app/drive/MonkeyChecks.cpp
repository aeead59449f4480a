/*
 * Supplies the checks the monkey runs after its actions and the advanced save it may start from. A
 * check answers with the text of a problem, or with nothing when all is well. The balance check
 * reads the loaded save afresh on every call, while the dead-end check remembers between calls
 * when a press was last possible. That check learns of the current screen through HasWayOut, which
 * combines the driver's targets with ObjectView's answers.
 */
#include "app/drive/MonkeyChecks.h"

#include "app/drive/Driver.h"
#include "app/drive/ObjectView.h"
#include "app/drive/Registry.h"
#include "app/drive/Targets.h"
#include "core/save/GameSave.h"
#include "engine/core/Object.h"

#include <fmt/format.h>

namespace tartlet::drive {
namespace {

constexpr int kAdvancedLevel = 20;
constexpr int kAdvancedMoney = 3000;
constexpr int kAdvancedPremium = 40;
constexpr float kSaveLoadTimeout = 30;

/// When the screen last had a way out, in the driver's stepped game time; kept per driver.
struct WayOutWatch {
    const Driver* driver = nullptr;
    double lastSeen = 0;
};
WayOutWatch watch;

std::optional<std::string> NoWayOut(Driver& driver) {
    if (!driver.running()) return std::nullopt;  // the game quit itself; the monkey starts it again
    // Another driver, or an elapsed time behind the stored one, means a new run, so the count
    // starts from now and not from a stale moment.
    if (watch.driver != &driver || driver.elapsed() < watch.lastSeen) watch = {&driver, driver.elapsed()};
    if (HasWayOut(driver)) {
        watch.lastSeen = driver.elapsed();
        return std::nullopt;
    }
    const double stuck = driver.elapsed() - watch.lastSeen;
    // With the last way out seen at 50 s, a call at 169 s still passes and one at 170 s reports.
    if (stuck < kNoWayOutSeconds) return std::nullopt;
    watch.lastSeen = driver.elapsed();  // report a dead end once
    return fmt::format("nothing to press for {:.0f} s of game time", stuck);
}

void AddMonkeyChecks() {
    Registry::AddMonkeyCheck({"negative balance", [](Driver&) { return NegativeBalance(); }});
    Registry::AddMonkeyCheck({"no way out", NoWayOut});
}
TARTLET_DRIVE_EXTENSION(AddMonkeyChecks)

}  // namespace

std::optional<std::string> NegativeBalance() {
    const GameSave* save = GameSave::inst.get();
    if (!save) return std::nullopt;
    const std::pair<const char*, int> balances[] = {{"coins", save->numMoney()},
                                                    {"premium currency", save->numPrem()},
                                                    {"stars", save->numStars()},
                                                    {"lives", save->numLife()}};
    std::string below;
    for (const auto& [what, value] : balances) {
        // Coins at -5 and lives at -1 give "coins -5, lives -1"; zero is allowed.
        if (value < 0) below += fmt::format("{}{} {}", below.empty() ? "" : ", ", what, value);
    }
    if (below.empty()) return std::nullopt;
    return below;
}

bool HasWayOut(Driver& driver) {
    const Targets targets = driver.targets();
    for (Object* object : targets.All(true)) {
        // IsInteractable is also true for an object that takes no presses at all, so IsPressable
        // must be asked too.
        if (!ObjectView::IsPressable(*object) || !ObjectView::IsInteractable(*object)) continue;
        if (!targets.Visible(*object).holds) continue;
        try {
            targets.CheckTap(*object);
            return true;
        } catch (const DriveError&) {
            continue;  // covered, or its own press goes to a disabled parent: not a way out
        }
    }
    return false;
}

void MakeAdvancedSave(Driver& driver) {
    if (!driver.running()) driver.Start();
    if (!driver.WaitUntil([] { return GameSave::inst.get() != nullptr; }, kSaveLoadTimeout)) {
        throw DriveError("the save did not load for the advanced start");
    }
    GameSave& save = *GameSave::inst;
    save.currentLevel(kAdvancedLevel);
    save.numMoney(kAdvancedMoney);
    save.numPrem(kAdvancedPremium);
    save.numLife(save.maxNumLife);
    // The new values must be saved before the restart, which brings the game up on them.
    save.Save();
    driver.Restart();
}

}  // namespace tartlet::drive
