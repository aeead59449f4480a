// The level catalogue as the game reads it at start-up and as the editor writes it back: the
// text is read, each level checked, written and read again (the same catalogue must come back),
// and the first level is built into a board in a small level scene and played for a few frames.
// Bad input may log errors; it must not crash, trip the sanitizers or raise an engine fault.
#include "FuzzEngine.h"

#include "match3/levels/LevelManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kPieceTemplates = 7;

std::vector<std::string> PooledNames() {
    std::vector<std::string> names{"Brick", "Lock",       "Jelly",      "Honey",        "Basket",
                                   "Stone", "Empty",      "Empty2",     "EnterPoint",   "Cherry",
                                   "wind",  "fieldCell1", "fieldCell2", "fieldCellMove"};
    for (const char* side : {"up", "right", "down", "left", "up_right", "down_right", "down_left", "up_left",
                             "interior_down_right", "interior_down_left", "interior_up_left", "interior_up_right"})
        names.push_back(std::string("cell_") + side);
    for (const char* piece :
         {"Fill", "ICLD", "ICLU", "ICRD", "ICRU", "OCLD", "OCLU", "OCRD", "OCRU", "WD", "WL", "WR", "WU"}) {
        names.push_back(std::string("Honey") + piece);
        names.push_back(std::string("Jelly") + piece);
    }
    return names;
}

// Bare named templates for the pool, and the scene text that holds the board.
std::string Prepare(fuzzing::FuzzEngine& world) {
    std::string pieces, table;
    for (int type = 0; type < kPieceTemplates; ++type) {
        const std::string name = "Piece" + std::to_string(type);
        world.Write("templates/f/" + name + ".yaml",
                    "name: " + name + "\nJewel: {type: " + std::to_string(type) + "}\nchildren: [{name: Picture}]\n");
        pieces += (type ? ", f/" : "f/") + name;
        table += "        - {template: f/" + name + "}\n";
    }
    for (const std::string& name : PooledNames()) {
        world.Write("templates/f/" + name + ".yaml",
                    name == "wind" ? "name: wind\nWinds: {}\n" : "name: " + name + "\n");
        table += "        - {template: f/" + name + "}\n";
    }
    return "objects:\n"
           "  - {name: Levels, LevelManager: {textAsset: levels/fuzz.xml}}\n"
           "  - name: Pool\n"
           "    Spawner: {}\n"
           "    Assets:\n"
           "      assets:\n" +
           table +
           "  - {name: GameField, active: false, at: [0, -0.65], Match3Logic: {}, HoneyController: {},\n"
           "     JellyController: {}, HoneyRenderer: {}, JellyRenderer: {},\n"
           "     GameField: {fieldOutline: Outline, JewelTemplates: [" +
           pieces +
           "]},\n"
           "     children: [{name: Outline}]}\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzEngine world;
    static const std::string scene = Prepare(world);
    const std::string text(reinterpret_cast<const char*>(data), size);

    LevelManager::RootData root;
    std::string error;
    if (!LevelManager::Parse(text, root, error)) return 0;
    for (std::size_t c = 0; c < root.chapters.size(); ++c)
        for (std::size_t l = 0; l < root.chapters[c].levels.size(); ++l)
            LevelManager::CheckLevel(root.chapters[c].levels[l], "fuzz");
    LevelManager::RootData again;
    if (!LevelManager::Parse(LevelManager::Write(root), again, error) || !(again == root)) {
        fprintf(stderr, "the written catalogue reads back differently\n");
        std::abort();
    }

    tartlet::Log::ResetFaultCount();
    world.Restart();
    world.Write("levels/fuzz.xml", text);
    world.LoadScene("Level", scene);
    if (tartlet::Object* board = world.engine->scene().Find("GameField")) board->SetActive(true);
    world.Frames(3);
    world.engine.reset();
    if (tartlet::Log::FaultCount() != 0) std::abort();
    return 0;
}
