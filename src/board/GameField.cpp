// The board view's creation and its board-model queries; pieces and tiles are in
// GameFieldPieces.cpp, points in GameFieldPoints.cpp, the level build in GameFieldLevel.cpp.
#include "board/GameField.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerSystem.h"
#include "match3/baskets/BasketData.h"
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
    // TODO(board routines): the flight to a random plain piece, then Match3Logic::AddBonus.
    co_return;
}

bool GameField::IsCellBlank(Index index) const {
    return field->IsValidIndex(index) && IsCellBlank(field->IndexToItr(index));
}

bool GameField::IsCellBlank(int itr) const {
    return field->IsValidItr(itr) && field->HasAny(itr, CellFlag::Blank | CellFlag::Empty | CellFlag::Hidden);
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
