/*
 * Builds a small object pool from template files written on the spot and lays boards described as
 * text, so that obstacle rules can be tested without the shipped assets. The constructor writes
 * the templates, makes the pool from them and registers the counters that removals feed.
 * LoadObstacles then clears the former board, sizes the model and the view, lays layers and pieces
 * cell by cell, and finally has the obstacles built. It can be called again for another board in
 * the same test, but the pool and the counters are made once and keep their state.
 */
#include "ObstaclesFixture.h"

#include "core/pool/Spawner.h"
#include "match3/logic/Match3Logic.h"

#include <cmath>

namespace match3test {
namespace {

/// Tiles and effects the pool knows, with the stat ids their removals feed.
constexpr const char* kPooled[] = {"Pizza",          "MoreStep",
                                   "AppleBox",       "Apple",
                                   "GrowingByBomb",  "Brick",
                                   "Brick2",         "Brick3",
                                   "Gift",           "Lock",
                                   "Lock2",          "Basket",
                                   "Cats",           "Cats2",
                                   "Cats3",          "Jelly",
                                   "TosterItem",     "DownArrow",
                                   "SuperBonusFx",   "GrowingWaitFx",
                                   "BasketMovingFx", "BasketCollectPrefabFx",
                                   "special"};
// These ids come on top of those MovesTest registers, with none in both lists. Here the id serves
// as the stat's name too.
constexpr const char* kStats[] = {"MatchBrick",  "MatchBrick2",  "MatchApple",  "MatchPizza",    "MatchMoreStep",
                                  "MatchToster", "DownElem",     "MatchBasket", "MatchCats",     "MatchLock",
                                  "MatchLock2",  "MatchGrowing", "MatchCookie", "MatchJewelNut", "MatchElem3",
                                  "MatchNut",    "MatchUnder"};

// The numbers here must agree with kPizzaHits, kGrowingHits and kApples in the header, as nothing
// ties them together.
std::string TemplateText(std::string_view name) {
    const std::string head = "name: " + std::string(name) + "\n";
    if (name == "Pizza") return head + "Tile: {maxHP: 3}\n";
    if (name == "MoreStep") return head + "Tile: {maxHP: 1}\n";
    if (name == "GrowingByBomb") return head + "GrowingController: {maxHP: 2, SpawnType: 3, SpreadCount: 3}\n";
    if (name == "TosterItem") return head + "TosterItem: {}\n";
    if (name == "AppleBox") {
        std::string apples;
        // The comma goes before all entries but the first: "{name: A0}", then ", {name: A1}", up
        // to A8, which makes a valid YAML list.
        for (int k = 0; k < 9; ++k) apples += (k ? ", {name: A" : "{name: A") + std::to_string(k) + "}";
        return head + "AppleController: {}\nchildren:\n  - {name: Box, children: [" + apples + "]}\n";
    }
    // A bare name is a whole template: the pool can find and create it, though it has no
    // component.
    return head;
}

}  // namespace

// The MovesTest constructor has run by now, so the GameStatistic it creates is there to take the
// stats. The template files are written before the pool that refers to them is instantiated.
ObstaclesTest::ObstaclesTest() {
    std::string table;
    for (const char* name : kPooled) {
        Write(std::string("templates/o/") + name + ".yaml", TemplateText(name));
        table += std::string("    - {template: o/") + name + "}\n";
    }
    Write("templates/o/Pool.yaml", "name: Pool\nSpawner: {}\nAssets:\n  assets:\n" + table);
    pool_ = engine_->Instantiate("o/Pool");
    for (const char* id : kStats) {
        GameStatistic::inst()->AddStat(id, std::make_unique<Exp::Info::Stat>(id, Exp::Info::Stat::Summ, true, 0.0f));
    }
}

void ObstaclesTest::LoadObstacles(std::string_view text, const Match3::ObstacleLevel& level) {
    const BoardDesc board = ParseBoard(text);
    // The old pieces go while the view still has the old board's size; afterwards their cells
    // could no longer be reached by these numbers.
    for (int itr = 0; itr < static_cast<int>(view_->jewels.size()); ++itr) {
        if (view_->GetJewel(itr)) view_->RemoveJewel(itr);
    }
    field().Init(board.rows, board.cols);
    view_->InitArrays();
    for (int itr = 0; itr < field().numCells(); ++itr) {
        const BoardCell& cell = board.cells[itr];
        Match3::Cell& model = *field().GetCell(itr);
        model.windType = cell.wind;
        model.isEnterPoint = cell.isEnterPoint;
        // A cell may carry several layers, one bit each. The shifted one must be 64 bits wide,
        // since layers also use bits above 31.
        for (int bit = 0; bit < 64; ++bit) {
            const auto layer = static_cast<Match3::CellFlag>(std::uint64_t{1} << bit);
            if (!Match3::HasAny(cell.flag, layer)) continue;
            // The pool decides how a layer is laid: Pizza has a template and gets a tile, while a
            // layer missing from kPooled, such as Freeze, is set in the model alone.
            if (Spawner::inst()->assets->GetTemplate(Match3::CellFlagName(layer))) {
                view_->AddTile(itr, layer);
            } else {
                field().AddState(itr, layer);
            }
        }
        // A negative type means a cell without a piece. Its wind, entry mark and layers are
        // already laid, so skipping the rest loses nothing.
        if (cell.type < 0) continue;
        Jewel* piece = view_->AddJewel(itr, cell.type);
        if (piece && cell.bonus != Match3::BonusType::None) piece->bonusType = cell.bonus;
    }
    // Comes after the loop, so that the obstacles are built over a board with all its tiles and
    // pieces in place.
    Match3::BuildObstacles(*view_, level);
    // A pending end keeps the engine from shuffling a board without moves, so that boards stay
    // as laid and a run to rest ends.
    logic_->EndGame();
}

void ObstaclesTest::RunSeconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kStep)));
}

}  // namespace match3test
