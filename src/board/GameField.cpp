// The board view's creation and its board-model queries; pieces and tiles are in
// GameFieldPieces.cpp, points in GameFieldPoints.cpp, the level build in GameFieldLevel.cpp.
#include "board/GameField.h"

#include "board/effects/FxManager.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerSystem.h"
#include "match3/baskets/BasketData.h"
#include "match3/end/BonusFlight.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace {

using Match3::Match3Constants;

// The board's default size when it shows no level.
constexpr int kDefaultSide = 9;
// The end-of-level sweep fires a bonus piece every 0.2 s, then lets the last ones play out.
constexpr float kBombStep = 0.2f;
constexpr float kAfterBombs = 1.0f;

}  // namespace

GameField::GameField() : field(std::make_unique<Match3::Field>()) {}

GameField::~GameField() = default;

void GameField::Describe(tartlet::Schema<GameField>& schema) {
    schema.Field("useInput", &GameField::useInput);
    schema.Field("JewelTemplates", &GameField::JewelTemplates);
    schema.Field("jewelSelect", &GameField::jewelSelect);
    schema.Field("fieldBG", &GameField::fieldBG);
    schema.Field("fieldOutline", &GameField::fieldOutline);
    schema.Operation("Init", &GameField::Init);
    schema.Operation("Reset", &GameField::Reset);
    schema.Operation("ShowStartFx", &GameField::ShowStartFx);
    schema.Operation("HideFx", &GameField::HideFx);
}
TARTLET_COMPONENT(GameField)

void GameField::OnCreated() {
    BasketData::Reset();
    _flagsTypes.clear();
    for (int bit = 0; bit < Match3::kCellFlagCount; ++bit) {
        if (IsValidFlag(Match3::CellFlagOfBit(bit))) _flagsTypes.push_back(Match3::CellFlagOfBit(bit));
    }
    startPosition = object().position();
    fieldOffset = {startPosition.x, startPosition.y};
    m3Logic = object().GetComponent<Match3::Match3Logic>();
    if (jewelSelect) jewelSelect->SetActive(false);
    SetChanses(DefaultChances());
    if (field->numCells() == 0) {
        field->Init(kDefaultSide, kDefaultSide);
        // Only the view: the rules engine hears of a board when a level is built.
        SizeView();
    }
}

void GameField::OnEnabled() {
    BasketData::Reset();
    // One pointer on the board: a second finger must not start a second gesture.
    if (auto* pointer = engine().Service<tartlet::PointerSystem>()) {
        _multiTouchBefore = pointer->multiTouch;
        pointer->multiTouch = false;
    }
}

void GameField::OnDisabled() {
    // Back to what the app had, which is the engine's single pointer unless someone chose more.
    if (auto* pointer = engine().Service<tartlet::PointerSystem>()) pointer->multiTouch = _multiTouchBefore;
}

void GameField::OnStarted() {
    // After every component of the board has started, so the rules engine is ready for the build.
    Invoke("Init", 0);
}

// ---- queries

bool GameField::IsJewelDown(int itr) const {
    return field->GetType(itr) == Match3Constants::JEWEL_DOWN_TYPE;
}

bool GameField::IsJewelDown(Index index) const {
    return field->GetType(index) == Match3Constants::JEWEL_DOWN_TYPE;
}

std::vector<int>& GameField::GetAllBombItrs(std::vector<int>& buffer) const {
    buffer.clear();
    for (int itr = 0; itr < static_cast<int>(jewels.size()); ++itr) {
        if (Jewel* piece = GetJewel(itr); piece && piece->isBonusBomb()) buffer.push_back(itr);
    }
    return buffer;
}

bool GameField::HasAnyBombs() const {
    for (int itr = 0; itr < static_cast<int>(jewels.size()); ++itr) {
        if (Jewel* piece = GetJewel(itr); piece && piece->isBonus() && !field->IsLock(itr)) return true;
    }
    return false;
}

bool GameField::ContainsDoubleBomb() const {
    for (int itr = 0; itr < static_cast<int>(jewels.size()); ++itr) {
        if (Jewel* piece = GetJewel(itr);
            piece && piece->isBonus() && piece->type == Match3Constants::DOUBLE_BONUS_TYPE) {
            return true;
        }
    }
    return false;
}

tartlet::Routine GameField::ExploudAllBomb() {
    // The cell count is read anew each step: a bonus may change the board under the sweep. Cells
    // that the fired bonuses fill behind it are not visited again; the rules start another sweep
    // while bonus pieces remain.
    for (int itr = 0; itr < field->numCells(); ++itr) {
        Jewel* piece = GetJewel(itr);
        if (!piece || !piece->isBonus() || field->IsLock(itr) || !m3Logic) continue;
        m3Logic->OnMatchJewel(itr, Match3::MatchType::Bonus, false, false);
        co_await tartlet::Seconds(kBombStep);
    }
    co_await tartlet::Seconds(kAfterBombs);
    co_await tartlet::NextFrame();
}

tartlet::Routine GameField::ShowBomb(Match3::BonusType kind, std::shared_ptr<std::vector<int>> usedCells) {
    constexpr int kDraws = 10;           // tries to find a piece no other flight of the group took
    constexpr float kFlightTime = 1.0f;  // seconds
    constexpr float kMidBelow = 0.2f;    // units the flight's midpoint lies below its end
    // The sparks come in from a point off the board, up and to the right.
    const Match3::Index kFlightStart{15, -10};
    if (!m3Logic || !usedCells) co_return;
    int itr = -1;
    for (int draw = 0; draw < kDraws; ++draw) {
        itr = m3Logic->GetRandomValidJewelItr();
        if (itr < 0 || std::find(usedCells->begin(), usedCells->end(), itr) == usedCells->end()) break;
    }
    if (itr < 0) co_return;
    usedCells->push_back(itr);
    Jewel* piece = GetJewel(itr);
    if (!piece) {
        co_await tartlet::NextFrame();
        co_return;
    }
    const glm::vec3 start = IndexToGlobalPoint(kFlightStart);
    const glm::vec3 end = piece->object().position();
    const glm::vec3 mid{(start.x + end.x) / 2, end.y - kMidBelow, end.z};
    Match3::BonusFlight::Fly(Match3::BonusFlight::kSuperBonusFx, {start, mid, end}, kFlightTime);
    co_await tartlet::Seconds(kFlightTime);
    if (!m3Logic) co_return;
    if (Jewel* landed = GetJewel(itr)) {
        Fx::FxManager::lastDestroyPos = landed->object().position();  // the goal's copy flies from here
        // Only a colour counts as collected: a piece that an earlier flight made a bonus is no colour.
        if (Match3Constants::IsColor(landed->type)) GameStatistic::SendMatchElem(landed->type, 1);
    }
    m3Logic->AddBonus(itr, kind);
    co_await tartlet::NextFrame();
}

bool GameField::IsCellBlank(Index index) const {
    return field->IsValidIndex(index) && IsCellBlank(field->IndexToItr(index));
}

bool GameField::IsCellBlank(int itr) const {
    return field->IsValidItr(itr) && field->HasAny(itr, CellFlag::Blank | CellFlag::Empty | CellFlag::Hidden);
}

bool GameField::IsCellPortal(int itr) const {
    return field->IsValidItr(itr) && field->IsState(itr, CellFlag::Portal);
}

bool GameField::IsCellPortal(Index index) const {
    return field->IsValidIndex(index) && IsCellPortal(field->IndexToItr(index));
}

bool GameField::IsBottomCell(Index index) const {
    for (int j = index.j + 1; j < field->cols(); ++j) {
        if (!IsCellBlank(Index(index.i, j))) return false;
    }
    return true;
}

bool GameField::IsTopCell(Index index) const {
    for (int j = index.j - 1; j >= 0; --j) {
        if (!IsCellBlank(Index(index.i, j))) return false;
    }
    return true;
}

// ---- selection marker

void GameField::OnSelectJewel(Index index) {
    if (!jewelSelect) return;
    jewelSelect->SetActive(true);
    jewelSelect->localPosition(IndexToWorldPoint(index));
}

void GameField::OnUnselectJewel() {
    if (jewelSelect) jewelSelect->SetActive(false);
}
