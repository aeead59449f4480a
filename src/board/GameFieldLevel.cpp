// Building a level on the board: the model sized to the level, cells, pieces and layer tiles laid
// from the level's per-cell lists, default entry cells, the cell backgrounds, and the board fitted
// on its visible cells. The catalogue checks its levels when it reads them, but a level made by
// the editor or brought by a download reaches here as well, so every entry is read with care: a
// bad one is logged and that one cell (or list) is skipped.
#include "board/GameField.h"

#include "board/screens/DisplayLogic.h"
#include "board/views/FactoryItem.h"

#include "core/pool/Spawner.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/baskets/BasketData.h"
#include "match3/boosters/ItemManager.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/obstacles/ObstacleBuild.h"
#include "match3/portals/Winds.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/JewelDownLogic.h"
#include "match3/spread/JellyController.h"
#include "match3/spread/LevelMechanics.h"
#include "meta/tutorial/TutorialMan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A level's per-cell lists, split at single spaces.
struct LevelLists {
    std::vector<std::string_view> types, flags, bonuses, wind, enterPoints;
};

namespace {

using Match3::CellFlag;
using Match3::Match3Constants;
using Match3::Wind;

constexpr int kPieceTypeCount = 25;   // piece types 0 .. 24
constexpr int kEmptyWalkLimit = 100;  // Blank or Empty cells in a row after which an Empty tile is made
constexpr const char* kEmptySideways = "Empty2";

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        parts.push_back(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return parts;
}

template <typename T>
bool ReadNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && at == end && !text.empty();
}

bool EqualsNoCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[k])) != std::tolower(static_cast<unsigned char>(word[k]))) {
            return false;
        }
    }
    return true;
}

/// Layers that get no tile in play.
bool HasNoTileInPlay(CellFlag layer) {
    return layer == CellFlag::Blank || layer == CellFlag::NotDown || layer == CellFlag::NotFill ||
           layer == CellFlag::Toster;
}

/// An Empty cell shows its tile only when something upstream feeds it.
bool EmptyCellIsFed(const Match3::Field& field, int itr) {
    const Match3::Cell* cell = field.GetCell(itr);
    for (int walked = 0; walked < kEmptyWalkLimit; ++walked) {
        cell = Match3::CellExstensions::GetBackwardCellWithWind(field, cell);
        if (!cell) return false;
        if (!Match3::HasAny(cell->flag, CellFlag::Blank | CellFlag::Empty)) return true;
    }
    return true;
}

/// The first `count` sprites of a tile and its children, in hierarchy order.
void CollectSprites(tartlet::Object& obj, std::vector<tartlet::SpriteRenderer*>& out) {
    if (auto* sprite = obj.GetComponent<tartlet::SpriteRenderer>()) out.push_back(sprite);
    for (const auto& child : obj.children()) CollectSprites(*child, out);
}

}  // namespace

// ---- lifecycle

void GameField::Init() {
    // A board in a scene without a catalogue (the rules' tests, tools) lays its own cells.
    if (!LevelManager::inst) return;
    // A booster armed in the level before does not carry over into this one.
    if (ItemManager::inst) ItemManager::inst->selectItem = ItemType::None;
    LoadLevel();
    Animating = true;
    StartRoutine(AnimateShow());
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Notify(tartlet::TutorialEvent::StartLevel);
}

void GameField::Reset() {
    useInput = true;
    BasketData::Reset();
    ClearField();
    LoadLevel();
}

// ---- sizing

void GameField::InitArrays() {
    if (m3Logic) m3Logic->InitArrays();
    SizeView();
}

void GameField::SizeView() {
    const int cells = field->numCells();
    jewels.assign(cells, nullptr);
    _fieldBgObjects.assign(cells, nullptr);
    _tiles.clear();
    for (CellFlag layer : _flagsTypes) _tiles[layer].assign(cells, nullptr);
    offset =
        glm::vec2(static_cast<float>(field->rows()), -static_cast<float>(field->cols())) * Match3::kCellSize * 0.5f;
}

void GameField::SetDefaultField() {
    field->Init(LevelManager::FieldData::kDefaultSide, LevelManager::FieldData::kDefaultSide);
    InitArrays();
}

// ---- the build

void GameField::LoadLevel() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->Reset();
    // Every build starts from the board's own place and from no screens: a restart of a
    // multi-screen level must not read the screens of the build before (they are gone) nor keep
    // gliding toward one of them.
    DisplayLogic::Clear();
    field->shownScreenCells.clear();
    auto* displays = object().GetComponent<DisplayLogic>();
    if (displays) displays->Stop();
    object().position(startPosition);

    LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!level) {
        SetDefaultField();
        return;
    }
    const LevelManager::FieldData& data = level->field;
    if (data.rows <= 0 || data.cols <= 0) {
        tartlet::Log::Warning("GameField.LoadLevel - the board {} x {} cannot be built; an empty 9 x 9 one is used",
                              data.rows, data.cols);
        SetDefaultField();
        return;
    }
    RefreshChanceByLevel();
    if (FactoryController::inst) FactoryController::inst->GetAllFactories();
    field->Init(data.rows, data.cols);
    InitArrays();

    LevelLists lists{Split(data.types), Split(data.flags), Split(data.bonuses), Split(data.wind),
                     Split(data.enterPoints)};
    const auto cells = static_cast<std::size_t>(field->numCells());
    if (lists.types.size() == cells && lists.flags.size() == cells) {
        if (!lists.wind.empty() && lists.wind.size() != cells) {
            tartlet::Log::Warning("GameField.LoadLevel - 'wind' has {} entries for {} cells; every cell falls down",
                                  lists.wind.size(), cells);
            lists.wind.clear();
        }
        if (!lists.enterPoints.empty() && lists.enterPoints.size() != cells) {
            tartlet::Log::Warning(
                "GameField.LoadLevel - 'enterPoints' has {} entries for {} cells; the board "
                "chooses its entry cells",
                lists.enterPoints.size(), cells);
            lists.enterPoints.clear();
        }
        for (int itr = 0; itr < field->numCells(); ++itr) BuildCell(itr, lists);
    } else {
        tartlet::Log::Warning(
            "GameField.LoadLevel - 'types' has {} and 'flags' {} entries for {} cells; no cell is "
            "built from them",
            lists.types.size(), lists.flags.size(), cells);
        lists.enterPoints.clear();
    }
    MakeDefaultEnterPoints(data.enterPoints.find("True") != std::string::npos && !lists.enterPoints.empty());

    // Screens whose pivot lies off the board (an edited level) are skipped.
    std::vector<int> pivots;
    for (const LevelManager::DisplayData& display : level->displays) {
        if (field->IsValidItr(display.pivot)) {
            pivots.push_back(display.pivot);
        } else {
            tartlet::Log::Warning("GameField.LoadLevel - the screen pivot {} lies off the board; the screen is skipped",
                                  display.pivot);
        }
    }
    if (!pivots.empty()) {
        if (!displays) displays = object().AddComponent<DisplayLogic>();
        displays->Init(pivots);
    }
    GenerateBG();
    // Bees, the step script, syrup and its sources, jelly's cells and the portal pairs.
    Match3::LevelMechanics::AddControllers(*this, *level);
    // Cherries land on jelly by chance in play; the editor shows and saves the level as designed.
    if (!isEdit()) PlaceCherries();
    // The jelly's cover is drawn from its cells once they are known.
    if (JellyController::inst) JellyController::inst->NeedUpdate();
    Match3::BuildObstacles(*this, *level);  // baskets, factories, toasters, apple boxes, down items, specials
    FillEmptyCells();
    if (m3Logic) m3Logic->CheckFallAll();
    Shrink();
    StartRoutine(EmitStartBonuses());
    if (displays && !pivots.empty()) displays->InitLate();
    if (m3Logic && !m3Logic->haveActions()) m3Logic->CheckMatchAll();
    // With screens, each screen shows the winds of its own cells when it comes.
    if (m3Logic && pivots.empty()) {
        for (const tartlet::Ref<Winds>& wind : m3Logic->winds) {
            if (wind) wind->ShowWind();
        }
    }
    HiddenObjects();
}

void GameField::PlaceCherries() {
    int need = 0;
    if (const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr) {
        need = std::max(0, level->GetRequirementNeed("t_matchCherry"));
    }
    std::vector<int> candidates;
    for (int itr = 0; itr < field->numCells(); ++itr) {
        if (field->IsState(itr, CellFlag::Jelly)) candidates.push_back(itr);
    }
    auto take = [&](int itr) {
        std::erase(candidates, itr);
        AddTile(itr, CellFlag::Cherry);
    };
    tartlet::Random& random = engine().random();
    if (!DisplayLogic::AllDisplays.empty()) {
        // One cherry on every screen that has jelly, when there are cherries enough for all.
        std::vector<std::vector<int>> screens;
        for (const auto& [display, screenCells] : DisplayLogic::AllDisplays) {
            std::vector<int> jelly;
            for (int itr : screenCells) {
                if (field->IsState(itr, CellFlag::Jelly)) jelly.push_back(itr);
            }
            if (!jelly.empty()) screens.push_back(std::move(jelly));
        }
        if (need >= static_cast<int>(screens.size())) {
            for (const std::vector<int>& jelly : screens) {
                take(jelly[random.Range(0, static_cast<int>(jelly.size()))]);
                --need;
            }
        }
    }
    while (static_cast<int>(candidates.size()) > need) {
        candidates.erase(candidates.begin() + random.Range(0, static_cast<int>(candidates.size())));
    }
    const std::vector<int> chosen = candidates;
    for (int itr : chosen) take(itr);
}

void GameField::BuildCell(int itr, const LevelLists& lists) {
    Match3::Cell& cell = *field->GetCell(itr);
    const Index index = field->ItrToIndex(itr);

    std::int64_t flags = 0;
    if (!ReadNumber(lists.flags[itr], flags)) {
        tartlet::Log::Warning(
            "GameField.LoadLevel - 'flags' entry '{}' of cell {} is no number; the cell has no layers",
            lists.flags[itr], itr);
        flags = 0;
    }
    cell.flag = static_cast<CellFlag>(static_cast<std::uint64_t>(flags) & Match3::kKnownCellFlagBits);

    int type = -1;
    if (int entry = 0; !ReadNumber(lists.types[itr], entry) || entry < 0 || entry > kPieceTypeCount) {
        tartlet::Log::Warning("GameField.LoadLevel - 'types' entry '{}' of cell {} is no piece; the cell gets none",
                              lists.types[itr], itr);
    } else {
        type = entry - 1;
    }
    cell.type = -1;

    if (!lists.wind.empty()) {
        int wind = 0;
        if (!ReadNumber(lists.wind[itr], wind) || wind < 0 || wind > static_cast<int>(Wind::WindLeft)) {
            tartlet::Log::Warning("GameField.LoadLevel - 'wind' entry '{}' of cell {} is no wind; it falls down",
                                  lists.wind[itr], itr);
            wind = 0;
        }
        cell.windType = static_cast<Wind>(wind);
    }
    if (!lists.enterPoints.empty()) cell.isEnterPoint = EqualsNoCase(lists.enterPoints[itr], "True");

    if (Match3::Any(cell.flag)) {
        for (CellFlag layer : _flagsTypes) {
            if (!field->IsState(itr, layer) || HasNoTileInPlay(layer)) continue;
            if (layer == CellFlag::Empty && !EmptyCellIsFed(*field, itr)) continue;
            MakeLayerTile(itr, layer);
        }
    }

    if (type >= 0) {
        AddJewel(itr, type);
        if (itr < static_cast<int>(lists.bonuses.size()) && lists.bonuses[itr] != "0") {
            int bonus = 0;
            if (!ReadNumber(lists.bonuses[itr], bonus) || bonus <= 0 ||
                bonus > static_cast<int>(Match3::BonusType::FirstBomb)) {
                tartlet::Log::Warning(
                    "GameField.LoadLevel - 'bonuses' entry '{}' of cell {} is no bonus; the piece "
                    "stays plain",
                    lists.bonuses[itr], itr);
            } else if (m3Logic) {
                m3Logic->AddBonus(itr, static_cast<Match3::BonusType>(bonus));
            }
        }
    }
    // Wind and entry markers on cells are the level editor's; play shows neither.
    (void)index;
}

tartlet::Object* GameField::MakeLayerTile(int itr, CellFlag layer) {
    const Match3::Cell& cell = *field->GetCell(itr);
    const Index index = field->ItrToIndex(itr);
    const bool sideways = cell.windType == Wind::WindRight || cell.windType == Wind::WindLeft;
    const std::string_view name = layer == CellFlag::Empty && sideways ? kEmptySideways : Match3::CellFlagName(layer);
    tartlet::Object* tile = TakeAt(name, index);
    if (!tile) return nullptr;

    // Cells higher on the screen draw above lower ones.
    const int b = (index.i + field->rows() * (field->cols() - index.j - 1)) * 3;
    std::vector<tartlet::SpriteRenderer*> sprites;
    CollectSprites(*tile, sprites);
    if (layer == CellFlag::Syrup) {
        SortingSyrup(itr, tile);
    } else if (!sprites.empty()) {
        if (layer == CellFlag::AppleBox || layer == CellFlag::Gift || layer == CellFlag::Brick) {
            sprites.front()->sortingOrder(b);
        } else if (layer == CellFlag::Gift2) {
            for (std::size_t k = 0; k < sprites.size(); ++k) sprites[k]->sortingOrder(b + 1 + static_cast<int>(k));
        } else if (layer == CellFlag::Brick2) {
            sprites.front()->sortingOrder(b + 1);
        } else if (layer == CellFlag::Brick3) {
            sprites.front()->sortingOrder(b + 2);
        }
    }
    if (layer == CellFlag::TruePortalEnter || layer == CellFlag::TruePortalExit) {
        constexpr float kTurn[] = {0, 180, 90, 270};  // by wind: down, up, right, left
        tile->localEuler({0, 0, kTurn[static_cast<int>(cell.windType)]});
    }
    if (layer == CellFlag::Factory) {
        if (auto* view = tile->GetComponentInChildren<FactoryItem>(true)) view->SetSprite(itr);
    }
    if (isEdit() && (layer == CellFlag::Gift || layer == CellFlag::Gift2 || layer == CellFlag::Syrup))
        EditSetGift(*tile);
    SetTile(itr, layer, tile);
    return tile;
}

void GameField::MakeDefaultEnterPoints(bool anyGiven) {
    if (anyGiven) return;
    // The first usable cell of each column, counted from the top. Columns run along i, so the
    // outer loop goes over rows (the i extent) and the inner one over cols (the j extent).
    for (int i = 0; i < field->rows(); ++i) {
        for (int j = 0; j < field->cols(); ++j) {
            const Index index(i, j);
            if (!field->IsValidCell(index)) continue;
            field->GetCell(index)->isEnterPoint = true;
            AddEnterPoint(index);
            break;
        }
    }
}

void GameField::Shrink() {
    constexpr float kHalfCell = Match3::kCellSize / 2;
    glm::vec2 shift{0, 0};
    auto columnBlank = [&](int i) {
        for (int j = 0; j < field->cols(); ++j) {
            if (!IsCellBlank(Index(i, j))) return false;
        }
        return true;
    };
    auto rowBlank = [&](int j) {
        for (int i = 0; i < field->rows(); ++i) {
            if (!IsCellBlank(Index(i, j))) return false;
        }
        return true;
    };
    for (int i = 0; i < field->rows() && columnBlank(i); ++i) shift.x -= kHalfCell;
    for (int i = field->rows() - 1; i >= 0 && columnBlank(i); --i) shift.x += kHalfCell;
    for (int j = 0; j < field->cols() && rowBlank(j); ++j) shift.y += kHalfCell;
    for (int j = field->cols() - 1; j >= 0 && rowBlank(j); --j) shift.y -= kHalfCell;
    const float scale = object().localScale().x;
    object().position(startPosition + glm::vec3(shift * scale, 0));
    fieldOffset = {object().position().x, object().position().y};
}
