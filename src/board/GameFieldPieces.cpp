// The board view's objects: pieces, layer tiles and entry markers, taken from the object pool and
// given back to it, and clearing cells. Each change is mirrored into the board model first.
#include "board/GameField.h"

#include "board/covers/AbstractFieldRenderer.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxColours.h"
#include "core/pool/Spawner.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spawns/FactoryController.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kEnterPointAsset = "EnterPoint";
constexpr const char* kNewJewelMessage = "OnNewJewel";
constexpr float kShowFadeTime = 0.2f;  // a revealed cell's objects fade in
constexpr float kUnlockEarly = 0.05f;  // moved cells free up this much before the move ends

// The kinds that the piece templates of types 8 to 12 carry, for a bare piece.
Match3::BonusType TemplateKind(int type) {
    switch (type) {
    case 8: return Match3::BonusType::Bomb;
    case 9: return Match3::BonusType::Bomb2;
    case 10: return Match3::BonusType::Bomb3;
    case 11: return Match3::BonusType::Bomb4;
    case Match3::Match3Constants::SUPER_BONUS_TYPE: return Match3::BonusType::Super;
    default: return Match3::BonusType::None;
    }
}

}  // namespace

// ---- pool helpers

tartlet::Object* GameField::TakeAt(std::string_view assetName, Index index) {
    // With no pool in the scene nothing is made and null comes back, so callers must treat a
    // missing object as normal. The object is made a child of the board, which is why the cell's
    // place is set as a local position.
    if (!Spawner::inst()) return nullptr;
    tartlet::Object* obj = Spawner::Instantiate(assetName, &object());
    if (obj) obj->localPosition(IndexToWorldPoint(index));
    return obj;
}

// Takes null, so callers can pass an empty slot. It does not clear the slot the object came from:
// callers set that to null or erase the entry themselves.
void GameField::GiveBack(tartlet::Object* obj) {
    if (!obj) return;
    if (Spawner::inst()) {
        Spawner::Destroy(obj);
    } else {
        engine().Destroy(obj);
    }
}

// ---- pieces

Jewel* GameField::AddJewel(int itr, int type) {
    if (!field->IsValidItr(itr)) return nullptr;
    // The list can be shorter than the model when the model was sized without InitArrays; growing
    // it here keeps the index below in range.
    if (static_cast<int>(jewels.size()) < field->numCells()) jewels.resize(field->numCells());
    // A busy cell is refused, not overwritten: its piece would lose its slot without going back to
    // the pool. Call RemoveJewel first.
    if (jewels[itr]) {
        tartlet::Log::Error("GameField.AddJewel - {} is busy", field->ItrToIndex(itr).ToString());
        return nullptr;
    }
    // The piece is made before the model is touched, so a failure here leaves the cell's type as
    // it was.
    Jewel* piece = GetNewJewel(type);
    if (!piece) return nullptr;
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
    Jewel* piece = nullptr;
    // An out-of-range type, -1 included, or an empty template entry counts as having no template
    // and leads to the bare piece below.
    const bool hasTemplate = type >= 0 && type < static_cast<int>(JewelTemplates.size()) && JewelTemplates[type];
    if (hasTemplate) {
        if (tartlet::Object* made = Spawner::Instantiate(JewelTemplates[type], &object())) {
            piece = made->GetComponent<Jewel>();
            if (!piece) {
                tartlet::Log::Error("GameField.GetNewJewel - the template {} has no Jewel", JewelTemplates[type].name);
                // The object already exists at this point, so it has to be given back before the
                // early return or it would stay on the board with no slot.
                GiveBack(made);
                return nullptr;
            }
        }
    }
    if (!piece) {
        // A board without templates (a rules test): a bare piece with an empty picture.
        tartlet::Object* made = object().scene().CreateObject("Jewel" + std::to_string(type), &object());
        object().scene().CreateObject("Picture", made);
        piece = made->AddComponent<Jewel>();
        piece->type = type;
        piece->bonusType = TemplateKind(type);
        piece->Reset();  // as the pool's "Reset" message does
    }
    // This goes out before AddJewel has set the model's type, the slot and the position, so a
    // listener must use the object it is handed and not look the piece up by cell.
    if (isActiveAndEnabled()) object().SendMessage(kNewJewelMessage, tartlet::Ref<tartlet::Object>(&piece->object()));
    return piece;
}

// The type is cleared and OnDestroyJewel is called even when the cell holds no piece; only the
// give-back depends on one being there.
void GameField::RemoveJewel(int itr) {
    field->SetType(itr, -1);
    if (Jewel* piece = GetJewel(itr)) {
        GiveBack(&piece->object());
        jewels[itr] = nullptr;
    }
    OnDestroyJewel(itr);
}

// Changes the view's slot only. The model keeps its type and the piece that was there is not given
// back, so the caller must already hold it or have placed it elsewhere.
void GameField::SetJewel(int itr, Jewel* piece) {
    if (itr < 0 || itr >= static_cast<int>(jewels.size())) return;
    jewels[itr] = piece;
}

// Swaps the model and the slots but moves nothing on the screen. Both pieces are read before
// either slot is written; otherwise the second read would return the piece just stored.
void GameField::SwapJawels(int itr1, int itr2) {
    field->Swap(itr1, itr2);
    Jewel* first = GetJewel(itr1);
    Jewel* second = GetJewel(itr2);
    SetJewel(itr1, second);
    SetJewel(itr2, first);
}

// ---- tiles

bool GameField::IsValidFlag(CellFlag layer) {
    if (layer == CellFlag::None || layer == CellFlag::Bee || layer == CellFlag::Hidden) return false;
    const auto bits = static_cast<std::uint64_t>(layer);
    // Clearing the lowest set bit must leave zero, so just one bit may be set: 8 & 7 is 0 and
    // passes, while 12 & 11 is 8 and fails.
    return (bits & (bits - 1)) == 0 && (bits & Match3::kKnownCellFlagBits) != 0;
}

// The pointer leads into _tiles, which SizeView clears, so it must not be kept across a resize of
// the board.
std::vector<tartlet::Ref<tartlet::Object>>* GameField::Tiles(CellFlag layer) {
    auto found = _tiles.find(layer);
    if (found == _tiles.end()) return nullptr;
    // A board sized behind the view's back (a rules test laying its own board) keeps one entry a cell.
    if (static_cast<int>(found->second.size()) < field->numCells()) found->second.resize(field->numCells());
    return &found->second;
}

// Unlike the overload above, this one cannot grow a short list, so callers have to check the index
// against its size.
const std::vector<tartlet::Ref<tartlet::Object>>* GameField::Tiles(CellFlag layer) const {
    auto found = _tiles.find(layer);
    return found == _tiles.end() ? nullptr : &found->second;
}

tartlet::Object* GameField::AddTile(int itr, CellFlag layer) {
    if (!field->IsValidItr(itr)) return nullptr;
    auto* tiles = Tiles(layer);
    if (!tiles) {
        // Bee and Hidden (which the editor paints) keep no tiles: only the model's layer.
        field->AddState(itr, layer);
        return nullptr;
    }
    tartlet::Ref<tartlet::Object>& slot = (*tiles)[itr];
    // Adding a layer twice keeps the first tile and sends no change event; the model's layer is
    // restored if only the tile was left.
    if (slot) {
        if (!field->IsState(itr, layer)) field->AddState(itr, layer);
        return slot.get();
    }
    tartlet::Object* tile = TakeAt(Match3::CellFlagName(layer), field->ItrToIndex(itr));
    if (tile) {
        slot = tile;
        if (layer == CellFlag::Syrup) SortingSyrup(itr, tile);
    }
    // The layer is set even if no tile could be made, so a null result does not mean that the cell
    // lacks the layer.
    field->AddState(itr, layer);
    OnChangeFieldByTileEvent(layer);
    return tile;
}

tartlet::Object* GameField::AddTile(Index index, CellFlag layer) {
    return field->IsValidIndex(index) ? AddTile(field->IndexToItr(index), layer) : nullptr;
}

tartlet::Object* GameField::GetTile(int itr, CellFlag layer) const {
    const auto* tiles = Tiles(layer);
    if (!tiles || itr < 0 || itr >= static_cast<int>(tiles->size())) return nullptr;
    return (*tiles)[itr].get();
}

void GameField::RemoveTile(int itr, CellFlag layer) {
    // The model loses the layer before the tile is looked for, so this also works for layers and
    // cells that have no tile. The change event below is sent only if a tile was really taken
    // away.
    if (field->IsValidItr(itr)) field->RemoveState(itr, layer);
    auto* tiles = Tiles(layer);
    if (!tiles) {
        if (layer != CellFlag::Bee) {
            tartlet::Log::Warning("GameField.RemoveTile() {} - not find list", Match3::CellFlagName(layer));
        }
        return;
    }
    if (itr < 0 || itr >= static_cast<int>(tiles->size())) return;
    if (tartlet::Object* tile = (*tiles)[itr].get()) {
        GiveBack(tile);
        (*tiles)[itr] = nullptr;
        OnChangeFieldByTileEvent(layer);
    }
}

// Replaces the slot without giving back the old tile and without touching the model; MakeLayerTile
// and SwapAllObjects take care of the model themselves.
void GameField::SetTile(int itr, CellFlag layer, tartlet::Object* tile) {
    auto* tiles = Tiles(layer);
    if (tiles && itr >= 0 && itr < static_cast<int>(tiles->size())) (*tiles)[itr] = tile;
}

int GameField::GetTileCount(CellFlag layer) const {
    int count = 0;
    // Counts the model's layers, not the tile objects, so cells whose layer has no tile are
    // included.
    for (int itr = 0; itr < field->numCells(); ++itr) count += field->IsState(itr, layer) ? 1 : 0;
    return count;
}

void GameField::SortingSyrup(int itr, tartlet::Object* tile) const {
    if (!tile) return;
    if (auto* sprite = tile->GetComponentInChildren<tartlet::SpriteRenderer>(true)) {
        // The order rises with the cell number and ends at 0: on 81 cells, cell 0 gets -80 and
        // cell 80 gets 0. The orders MakeLayerTile computes for boxes, gifts and bricks start at
        // 0.
        sprite->sortingOrder(itr - field->numCells() + 1);
    }
}

// ---- entry markers

void GameField::AddEnterPoint(Index index) {
    if (!field->IsValidIndex(index)) return;
    const int itr = field->IndexToItr(index);
    // Checking contains first keeps the lookup from inserting an empty entry. An entry whose
    // marker is gone gets a new one.
    if (enterPoints.contains(itr) && enterPoints[itr]) return;
    if (tartlet::Object* marker = TakeAt(kEnterPointAsset, index)) enterPoints[itr] = marker;
}

// Removes the marker object only; the model's isEnterPoint is not changed here.
void GameField::RemoveEnterPoint(int itr) {
    auto found = enterPoints.find(itr);
    if (found == enterPoints.end()) return;
    GiveBack(found->second.get());
    enterPoints.erase(found);
}

tartlet::Object* GameField::GetEnterPoint(int itr) const {
    auto found = enterPoints.find(itr);
    return found == enterPoints.end() ? nullptr : found->second.get();
}

// ---- cell objects and clearing

tartlet::Object* GameField::GetFieldBg(int itr) const {
    if (itr < 0 || itr >= static_cast<int>(_fieldBgObjects.size())) return nullptr;
    return _fieldBgObjects[itr].get();
}

// Collects the piece, the background and the layer tiles, leaving out empty slots. Entry markers
// are not part of the list.
std::vector<tartlet::Object*> GameField::GetCellObjects(Index index) const {
    std::vector<tartlet::Object*> objects;
    if (!field->IsValidIndex(index)) return objects;
    const int itr = field->IndexToItr(index);
    if (Jewel* piece = GetJewel(itr)) objects.push_back(&piece->object());
    if (tartlet::Object* background = GetFieldBg(itr)) objects.push_back(background);
    for (CellFlag layer : _flagsTypes) {
        if (tartlet::Object* tile = GetTile(itr, layer)) objects.push_back(tile);
    }
    return objects;
}

void GameField::ShowCellObjects(Index index) {
    if (!field->IsValidIndex(index)) return;
    field->RemoveState(field->IndexToItr(index), CellFlag::Hidden);
    for (tartlet::Object* obj : GetCellObjects(index)) {
        obj->SetActive(true);
        // Each fades in: the first sprite of the object and its children.
        auto* sprite = obj->GetComponentInChildren<tartlet::SpriteRenderer>(true);
        // An object without a sprite is already active by now and simply appears without a fade.
        if (!sprite) continue;
        auto* runner = obj->GetComponent<Fx::EffectProc>();
        if (!runner) runner = obj->AddComponent<Fx::EffectProc>();
        runner->AddEffect(std::make_shared<Fx::FxFade>(*sprite, kShowFadeTime, true));
    }
}

// Exchanges everything the two cells hold in the model and the view's slots, but leaves the
// objects where they stand; the visible move is the caller's, and seconds should be its length.
void GameField::SwapAllObjects(int itr1, int itr2, float seconds) {
    field->SetLock(itr1, true);
    field->SetLock(itr2, true);
    // A move of 0.3 seconds unlocks the cells after 0.25. Moves shorter than kUnlockEarly give a
    // negative wait, which UnlockAfter raises to zero.
    StartRoutine(UnlockAfter(itr1, itr2, seconds - kUnlockEarly));
    field->SwapAll(itr1, itr2);
    Jewel* first = GetJewel(itr1);
    Jewel* second = GetJewel(itr2);
    SetJewel(itr1, second);
    SetJewel(itr2, first);
    if (itr1 >= 0 && itr2 >= 0 && itr1 < static_cast<int>(_fieldBgObjects.size()) &&
        itr2 < static_cast<int>(_fieldBgObjects.size())) {
        std::swap(_fieldBgObjects[itr1], _fieldBgObjects[itr2]);
    }
    for (CellFlag layer : _flagsTypes) {
        // Both tiles are read before either slot is written, so neither is lost. Two empty slots
        // just stay empty.
        tartlet::Object* tile1 = GetTile(itr1, layer);
        tartlet::Object* tile2 = GetTile(itr2, layer);
        SetTile(itr1, layer, tile2);
        SetTile(itr2, layer, tile1);
    }
}

// Strips all layers of a cell at once. Unlike RemoveTile, it sends no change event for them.
void GameField::RemoveFlags(int itr) {
    for (auto& [layer, tiles] : _tiles) {
        if (itr < 0 || itr >= static_cast<int>(tiles.size()) || !tiles[itr]) continue;
        GiveBack(tiles[itr].get());
        tiles[itr] = nullptr;
    }
    RemoveEnterPoint(itr);
    field->ClearCell(itr);
}

void GameField::ClearFieldCell(int itr, bool clearWind) {
    RemoveFlags(itr);
    RemoveJewel(itr);
    field->ClearCell(itr);
    if (!clearWind) return;
    // The wind reset covers the whole board, not just the cell being cleared.
    for (int cell = 0; cell < field->numCells(); ++cell) {
        if (Match3::Cell* model = field->GetCell(cell)) model->windType = Match3::Wind::WindDown;
    }
}

// Must run while the model still has its old size, as in Reset, which calls it before LoadLevel:
// SizeView overwrites the slots with null and gives nothing back to the pool.
void GameField::ClearField() {
    for (int itr = 0; itr < field->numCells(); ++itr) ClearFieldCell(itr, true);
    for (auto& background : _fieldBgObjects) {
        GiveBack(background.get());
        background = nullptr;
    }
    if (TruePortalController::inst) TruePortalController::inst->Clear();
    if (FactoryController::inst) FactoryController::inst->ClearAllFactory();
}

tartlet::Routine GameField::UnlockAfter(int itr1, int itr2, float seconds) {
    co_await tartlet::Seconds(std::max(0.0f, seconds));
    // The locks belong to cell numbers, not to the pieces, so the same two cells are freed
    // whatever they hold by then.
    field->SetLock(itr1, false);
    field->SetLock(itr2, false);
}

void GameField::RemoveStepItr(const std::vector<int>& newItrStep) {
    // The given cells leave the waiting list first, so that the outline is drawn around the
    // remaining ones only.
    std::erase_if(stepNewItr,
                  [&](int itr) { return std::find(newItrStep.begin(), newItrStep.end(), itr) != newItrStep.end(); });
    AbstractFieldRenderer::RefreshAll();
    GenerateOutline(stepNewItr);
}

// LoadLevel calls this last, after the pieces, tiles, backgrounds and obstacles of these cells
// have been made.
void GameField::HiddenObjects() {
    for (int itr : stepNewItr) HideCellObjects(itr);
}
