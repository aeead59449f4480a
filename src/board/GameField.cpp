// The board view's creation and its board-model queries; pieces and tiles are in
// GameFieldPieces.cpp, points in GameFieldPoints.cpp, the level build in GameFieldLevel.cpp.
#include "board/GameField.h"

#include "board/effects/FxManager.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/end/BonusFlight.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace {

using Match3::Match3Constants;

// The board's default size when it shows no level.
constexpr int kDefaultSide = 9;

}  // namespace

GameField::GameField() : field(std::make_unique<Match3::Field>()) {}

GameField::~GameField() = default;

void GameField::Describe(tartlet::Schema<GameField>& schema) {
    schema.Field("useInput", &GameField::useInput);
    schema.Field("JewelTemplates", &GameField::JewelTemplates);
    schema.Field("jewelSelect", &GameField::jewelSelect);
    schema.Field("fieldBG", &GameField::fieldBG);
    schema.Operation("Init", &GameField::Init);
    schema.Operation("Reset", &GameField::Reset);
}
TARTLET_COMPONENT(GameField)

void GameField::OnCreated() {
    _flagsTypes.clear();
    for (int bit = 0; bit < Match3::kCellFlagCount; ++bit) {
        if (IsValidFlag(Match3::CellFlagOfBit(bit))) _flagsTypes.push_back(Match3::CellFlagOfBit(bit));
    }
    startPosition = object().position();
    fieldOffset = {startPosition.x, startPosition.y};
    m3Logic = object().GetComponent<Match3::Match3Logic>();
    if (jewelSelect) jewelSelect->SetActive(false);
    if (field->numCells() == 0) {
        field->Init(kDefaultSide, kDefaultSide);
        // Only the view: the rules engine hears of a board when a level is built.
        SizeView();
    }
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

int GameField::GetMostElement() const {
    // TODO(board view): the colour with most uncovered pieces.
    return -1;
}

std::vector<int> GameField::GetMostElements() const {
    // TODO(board view): the cells of GetMostElement's colour.
    return {};
}

std::vector<int>& GameField::GetTypesJewelAll(std::vector<int>& list) const {
    // TODO(board view): the level's colour table; until then its default, colours 0 to 4.
    list.assign({0, 1, 2, 3, 4});
    return list;
}

void GameField::SetSafeRandomType(int itr, bool canCheckFall) {
    // TODO(board view): the level's colour chances and the match test; until then colours 0 to 4.
    field->SetType(itr, engine().random().Range(0, 5));
}

tartlet::Routine GameField::ExploudAllBomb() {
    constexpr float kBetweenHits = 0.2f;  // seconds
    constexpr float kAfterLast = 1.0f;    // seconds
    for (int itr = 0; itr < static_cast<int>(jewels.size()); ++itr) {
        Jewel* piece = GetJewel(itr);
        if (!piece || !piece->isBonus() || field->IsLock(itr) || !m3Logic) continue;
        m3Logic->OnMatchJewel(itr, Match3::MatchType::Bonus, false, false);
        co_await tartlet::Seconds(kBetweenHits);
    }
    co_await tartlet::Seconds(kAfterLast);
    co_await tartlet::NextFrame();
}

tartlet::Routine GameField::ShowBomb(Match3::BonusType kind, std::shared_ptr<std::vector<int>> usedCells) {
    constexpr int kDraws = 10;           // tries to find a piece no other flight took
    constexpr float kFlightTime = 1.0f;  // seconds
    constexpr float kStartAbove = 3.0f;  // units above the board's top row
    if (!m3Logic || !usedCells) co_return;
    int itr = -1;
    for (int draw = 0; draw < kDraws; ++draw) {
        itr = m3Logic->GetRandomValidJewelItr();
        if (itr < 0 || std::find(usedCells->begin(), usedCells->end(), itr) == usedCells->end()) break;
    }
    Jewel* piece = itr >= 0 ? GetJewel(itr) : nullptr;
    if (!piece) co_return;
    usedCells->push_back(itr);
    const glm::vec3 start = IndexToGlobalPoint(Index(field->rows() / 2, 0)) + glm::vec3(0, kStartAbove, 0);
    Match3::BonusFlight::Fly(Match3::BonusFlight::kSuperBonusFx, {start, piece->object().position()}, kFlightTime);
    co_await tartlet::Seconds(kFlightTime);
    if (Jewel* landed = GetJewel(itr); landed && Match3Constants::IsColor(landed->type)) {
        Fx::FxManager::lastDestroyPos = landed->object().position();  // the goal's copy flies from here
        GameStatistic::SendMatchElem(landed->type, 1);
    }
    m3Logic->AddBonus(itr, kind);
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
