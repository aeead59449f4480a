// The board view's own operations that the rules lean on, in their smallest working form: the
// per-cell piece registry and the points of cells. The board view replaces these bodies with its
// pooled pieces, tiles, offsets and markers.
#include "board/GameField.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Match3::Match3Constants;

// The board's default size when it shows no level.
constexpr int kDefaultSide = 9;

// The kinds that the piece templates of types 8 to 12 carry.
Match3::BonusType TemplateKind(int type) {
    switch (type) {
    case 8: return Match3::BonusType::Bomb;
    case 9: return Match3::BonusType::Bomb2;
    case 10: return Match3::BonusType::Bomb3;
    case 11: return Match3::BonusType::Bomb4;
    case Match3Constants::SUPER_BONUS_TYPE: return Match3::BonusType::Super;
    default: return Match3::BonusType::None;
    }
}

}  // namespace

GameField::GameField() : field(std::make_unique<Match3::Field>()) {}

GameField::~GameField() = default;

void GameField::Describe(tartlet::Schema<GameField>& schema) {
    schema.Field("useInput", &GameField::useInput);
}
TARTLET_COMPONENT(GameField)

void GameField::OnCreated() {
    m3Logic = object().GetComponent<Match3::Match3Logic>();
    // TODO(board view): the default 9 x 9 board until a level is built.
    if (field->numCells() == 0) field->Init(kDefaultSide, kDefaultSide);
    jewels.assign(field->numCells(), nullptr);
}

// ---- pieces

Jewel* GameField::AddJewel(int itr, int type) {
    if (!field->IsValidItr(itr)) return nullptr;
    if (static_cast<int>(jewels.size()) < field->numCells()) jewels.resize(field->numCells());
    if (jewels[itr]) {
        tartlet::Log::Error("GameField.AddJewel - {} is busy", field->ItrToIndex(itr).ToString());
        return nullptr;
    }
    Jewel* piece = GetNewJewel(type);
    field->SetType(itr, type);
    jewels[itr] = piece;
    piece->object().localPosition(IndexToWorldPoint(field->ItrToIndex(itr)));
    return piece;
}

Jewel* GameField::AddJewel(Index index, int type) {
    return field->IsValidIndex(index) ? AddJewel(field->IndexToItr(index), type) : nullptr;
}

Jewel* GameField::GetJewel(int itr) const {
    if (itr < 0 || itr >= static_cast<int>(jewels.size())) return nullptr;
    return jewels[itr].get();
}

Jewel* GameField::GetNewJewel(int type) {
    // TODO(board view): take the piece of that type from the object pool (one template per type).
    tartlet::Object* made = object().scene().CreateObject("Jewel" + std::to_string(type), &object());
    object().scene().CreateObject("Picture", made);
    auto* piece = made->AddComponent<Jewel>();
    piece->type = type;
    piece->bonusType = TemplateKind(type);
    piece->Reset();  // as the pool's "Reset" message does
    if (isActiveAndEnabled()) object().SendMessage("OnNewJewel", tartlet::Ref<tartlet::Object>(made));
    return piece;
}

void GameField::RemoveJewel(int itr) {
    field->SetType(itr, -1);
    if (Jewel* piece = GetJewel(itr)) {
        // TODO(board view): hand the piece back to the object pool.
        engine().Destroy(&piece->object());
        jewels[itr] = nullptr;
    }
    OnDestroyJewel(itr);
}

void GameField::SetJewel(int itr, Jewel* piece) {
    if (itr < 0 || itr >= static_cast<int>(jewels.size())) return;
    jewels[itr] = piece;
}

void GameField::SwapJawels(int itr1, int itr2) {
    field->Swap(itr1, itr2);
    Jewel* first = GetJewel(itr1);
    Jewel* second = GetJewel(itr2);
    SetJewel(itr1, second);
    SetJewel(itr2, first);
}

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
        if (Jewel* piece = GetJewel(itr); piece && piece->type == Match3Constants::DOUBLE_BONUS_TYPE) return true;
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
    // TODO(board view): hit every bonus piece on a free cell, 0.2 s apart, then wait 1 s.
    co_return;
}

tartlet::Routine GameField::ShowBomb(Match3::BonusType kind, std::shared_ptr<std::vector<int>> usedCells) {
    // TODO(board view): the flight to a random plain piece, then Match3Logic::AddBonus.
    co_return;
}

// ---- tiles

tartlet::Object* GameField::AddTile(int itr, CellFlag layer) {
    // TODO(board view): the tile object from the pool; until then only the model's layer.
    field->AddState(itr, layer);
    OnChangeFieldByTileEvent(layer);
    return nullptr;
}

tartlet::Object* GameField::GetTile(int itr, CellFlag layer) const {
    // TODO(board view): the tile tables.
    return nullptr;
}

void GameField::RemoveTile(int itr, CellFlag layer) {
    // TODO(board view): return the tile to the pool; until then only the model's layer.
    field->RemoveState(itr, layer);
    OnChangeFieldByTileEvent(layer);
}

std::vector<tartlet::Object*> GameField::GetCellObjects(Index index) const {
    std::vector<tartlet::Object*> objects;
    // TODO(board view): the background piece and the tiles of the cell.
    if (Jewel* piece = GetJewel(field->IsValidIndex(index) ? field->IndexToItr(index) : -1)) {
        objects.push_back(&piece->object());
    }
    return objects;
}

void GameField::ShowCellObjects(Index index) {
    // TODO(board view): activate the cell's objects and fade them in over 0.2 s.
    if (field->IsValidIndex(index)) field->RemoveState(field->IndexToItr(index), CellFlag::Hidden);
}

void GameField::SwapAllObjects(int itr1, int itr2, float seconds) {
    // TODO(board view): exchange the tiles and background pieces too, and unbusy both cells after
    // `seconds` - 0.05.
    field->SwapAll(itr1, itr2);
    Jewel* first = GetJewel(itr1);
    Jewel* second = GetJewel(itr2);
    SetJewel(itr1, second);
    SetJewel(itr2, first);
}

void GameField::RemoveEnterPoint(int itr) {
    // TODO(board view): hand the cell's entry marker back to the pool.
}

void GameField::RemoveStepItr(const std::vector<int>& itrs) {
    std::erase_if(stepNewItr, [&](int itr) { return std::find(itrs.begin(), itrs.end(), itr) != itrs.end(); });
    // TODO(board view): redraw the honey and jelly covers and the board outline.
}

// ---- points

glm::vec3 GameField::IndexToWorldPoint(Index index) const {
    // TODO(board view): plus the board's quad offset, minus its offset.
    return {Match3::kCellSize * static_cast<float>(index.i), -Match3::kCellSize * static_cast<float>(index.j), 0};
}

glm::vec3 GameField::IndexToGlobalPoint(Index index) const {
    return IndexToWorldPoint(index) + object().position();
}

GameField::Index GameField::WorldPointToIndex(float x, float y) const {
    // TODO(board view): add the display shift and the board offset first.
    return Index(static_cast<int>(std::trunc(x / Match3::kCellSize)),
                 -static_cast<int>(std::trunc(y / Match3::kCellSize)));
}

float GameField::GetVisiblePos(Index index) const {
    for (int j = 0; j < field->cols(); ++j) {
        if (!IsCellBlank(Index(index.i, j))) return IndexToWorldPoint(Index(index.i, j)).y;
    }
    return IndexToWorldPoint(Index(index.i, 0)).y;
}

bool GameField::IsCellBlank(Index index) const {
    return field->IsValidIndex(index) && field->HasAny(index, CellFlag::Blank | CellFlag::Empty | CellFlag::Hidden);
}

bool GameField::IsCellBlank(int itr) const {
    return field->IsValidItr(itr) && field->HasAny(itr, CellFlag::Blank | CellFlag::Empty | CellFlag::Hidden);
}

glm::vec3 GameField::fieldRealScale() const {
    // The board's pictures are drawn 1.41 times larger than the board.
    constexpr float kArtScale = 1.41f;
    return glm::vec3(1) * (object().localScale().x / kArtScale);
}

// ---- selection marker

void GameField::OnSelectJewel(Index index) {
    // TODO(board view): show the selection marker at the cell.
}

void GameField::OnUnselectJewel() {
    // TODO(board view): hide the selection marker.
}
