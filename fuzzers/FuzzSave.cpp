// The save blob as the preferences hand it to the game at start-up. The app's root (statistics,
// game data, save) starts on the stored text; then the save is written, the app starts again on
// what it wrote, and writes once more. Whatever the first text was, the state read must be
// sane (lives 0 to 5), a damaged text must be kept aside, and the second write must equal the
// first: a save that changes on every start loses or invents something.
#include "FuzzEngine.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string kRoot =
    "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
    "      - use: core/GameData\n      - use: core/GameSave\n";

// A fresh app on the stored blob; the blob it writes.
std::string StartAndSave(fuzzing::FuzzEngine& world) {
    world.Restart();
    Exp::PlayerData::Clear();
    world.LoadScene("Preloader", kRoot);
    GameSave* save = GameSave::inst.get();
    if (!save) std::abort();
    if (save->numLife() < 0 || save->numLife() > GameSave::kMaxNumLife) {
        fprintf(stderr, "lives out of range: %d\n", save->numLife());
        std::abort();
    }
    save->Save();
    return world.prefs.GetString(GameSave::kVersion, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzEngine world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    world.prefs = {};
    world.prefs.SetString(GameSave::kVersion, text);
    tartlet::Log::ResetFaultCount();

    const std::string first = StartAndSave(world);
    const std::string aside = std::string(GameSave::kVersion) + ".damaged";
    if (world.prefs.Has(aside) && world.prefs.GetString(aside, "") != text) {
        fprintf(stderr, "the damaged save was not kept as it was\n");
        std::abort();
    }
    const std::string second = StartAndSave(world);
    world.engine.reset();
    if (first != second) {
        fprintf(stderr, "the save changed on a restart:\n%s\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    if (tartlet::Log::FaultCount() != 0) std::abort();
    return 0;
}
