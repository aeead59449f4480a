// Painting one cell: the palette's mode applied to the board model and the board's objects.
//
// A piece painted on a cell of the same type removes it; a layer painted on a cell that has it
// takes it away again, with its higher stages and linked records (portal ids, the spawner).
// Every clearing of a cell forgets its portal ids and spawner, so no ghost record is saved.
#include "board/GameField.h"
#include "engine/Log.h"
#include "engine/core/Object.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/SpecialController.h"
#include "tools/editor/EditorField.h"
#include "tools/editor/UISettingLevelPanel.h"

namespace {

using Match3::CellFlag;

// Palette piece types that are bonuses made from the cell's piece.
constexpr int kPaletteVLine = 17;
constexpr int kPaletteHLine = 18;
constexpr int kPaletteFirstBomb = 19;

/// Layers that only set the model's bit: no preparation and no tile.
constexpr CellFlag kPlainLayers = CellFlag::Bee | CellFlag::Hidden | CellFlag::NotDown | CellFlag::AppleBox |
                                  CellFlag::WallUp | CellFlag::WallLeft | CellFlag::Honey | CellFlag::Cherry;

}  // namespace

// True means the point fell on a cell of the board, even if the paint then changes nothing there;
// false means no board or a point beside it.
bool EditorField::PaintAt(glm::vec2 boardPoint) {
    if (!gf) return false;
    const Match3::Index index = gf->WorldPointToIndex(boardPoint.x, boardPoint.y);
    if (!gf->field->IsValidIndex(index)) return false;
    PaintCell(gf->field->IndexToItr(index));
    return true;
}

// The tools are tested in a fixed order, so when several are set at once the first wins: a wind
// type of 0 or more hides the enter-point, special, bonus and layer choices. Only the last branch
// goes through EditorSetData; the ones before it change the cell directly and clear nothing first.
void EditorField::PaintCell(int itr) {
    Match3::Field& model = *gf->field;
    Match3::Cell* cell = model.GetCell(itr);
    if (!cell) return;
    if (selectWindType >= 0) {
        cell->windType = static_cast<Match3::Wind>(selectWindType);
        gf->AddWind(model.ItrToIndex(itr), selectWindType);
    } else if (selectEnterPointDestroy) {
        cell->isEnterPoint = false;
        gf->RemoveEnterPoint(itr);
    } else if (selectEnterPoint) {
        cell->isEnterPoint = true;
        gf->AddEnterPoint(cell->index);
    } else if (selectSpecial) {
        if (auto* special = Match3::SpecialController::Find(*gf)) special->SetSpecial(itr);
        // The piece is looked at after SetSpecial has run, so a cell without a piece, or whose
        // piece did not become special, is not recorded.
        if (const Jewel* piece = gf->GetJewel(itr); piece && piece->isSpecial) specialCells.push_back(itr);
    } else if (selectJewelType == kPaletteVLine || selectJewelType == kPaletteHLine ||
               selectJewelType == kPaletteFirstBomb) {
        const Match3::BonusType kind = selectJewelType == kPaletteVLine   ? Match3::BonusType::VLine
                                       : selectJewelType == kPaletteHLine ? Match3::BonusType::HLine
                                                                          : Match3::BonusType::FirstBomb;
        // A bonus is made out of an existing piece, so on a cell without one the press does
        // nothing.
        if (gf->m3Logic && gf->GetJewel(itr)) gf->m3Logic->AddBonus(itr, kind);
    } else {
        EditorSetData(itr, selectJewelType, selectFlag);
        if (UISettingLevelPanel::inst) UISettingLevelPanel::inst->RefreshTickChance();
    }
}

// Portal ids and spawners live in their controllers, not in the cell's flags, so clearing the
// flags alone would leave them behind. Either controller may be absent from the scene, and its
// part is then skipped.
void EditorField::ForgetLinked(int itr) {
    if (TruePortalController* portals = TruePortalController::inst.get()) {
        portals->RemoveEnter(itr);
        portals->RemoveExit(itr);
    }
    if (FactoryController* factories = FactoryController::inst.get()) factories->RemoveFactory(itr);
}

// The other methods here empty a cell through this one and not through ClearFieldCell, so that the
// linked records go in the same step.
void EditorField::ClearCell(int itr) {
    ForgetLinked(itr);
    gf->ClearFieldCell(itr, false);
}

void EditorField::StripLayers(int itr) {
    // The piece object stays under the jelly, so the model keeps its type too.
    const int type = gf->field->GetType(itr);
    // The type has to be read before this point, since RemoveFlags may reset it. It is written
    // back only where a piece object is still on the cell; elsewhere the cell keeps whatever
    // RemoveFlags left.
    ForgetLinked(itr);
    gf->RemoveFlags(itr);
    if (gf->GetJewel(itr)) gf->field->SetType(itr, type);
}

// Makes room for a layer that can share its cell with a piece. Brick, blank and stone cells are
// emptied first; on other cells this changes nothing, so the piece and the layers already there
// stay.
void EditorField::PrepareA(int itr) {
    const Match3::Field& model = *gf->field;
    if (model.IsBrickTileEditor(itr) || model.IsBlankCell(itr) || model.IsState(itr, CellFlag::Stone)) ClearCell(itr);
}

// Makes room for a layer that takes the piece's place. Blank and stone cells are emptied whole,
// while elsewhere just the piece is removed and the layers stay. There is no brick test, unlike in
// PrepareA.
void EditorField::PrepareB(int itr) {
    const Match3::Field& model = *gf->field;
    if (model.IsBlankCell(itr) || model.IsState(itr, CellFlag::Stone)) {
        ClearCell(itr);
    } else {
        gf->RemoveJewel(itr);
    }
}

// The same as PrepareA without the brick test, so a brick cell is not emptied for a gift or syrup.
void EditorField::PrepareC(int itr) {
    const Match3::Field& model = *gf->field;
    if (model.IsBlankCell(itr) || model.IsState(itr, CellFlag::Stone)) ClearCell(itr);
}

// Covers the other three cells of a 2 by 2 block whose first corner is itr; that corner gets its
// own tile at the end of AddLayer. For a corner at (2, 3) the cells are (3, 3), (2, 4) and (3, 4).
// With clearEach they are emptied first, otherwise the layer joins what they hold.
void EditorField::AddBlock(int itr, CellFlag layer, bool clearEach) {
    Match3::Field& model = *gf->field;
    const Match3::Index p = model.ItrToIndex(itr);
    for (Match3::Index at :
         {Match3::Index{p.i + 1, p.j}, Match3::Index{p.i, p.j + 1}, Match3::Index{p.i + 1, p.j + 1}}) {
        // A block painted on the last row or column keeps only its cells on the board.
        if (!model.IsValidIndex(at)) continue;
        const int other = model.IndexToItr(at);
        if (clearEach) {
            gf->RemoveJewel(other);
            ClearCell(other);
        }
        gf->AddTile(other, layer);
    }
}

// Removes a whole block from a press on any of its four cells. AppleBox sits only on the first
// corner, so that corner is looked for first: on the pressed cell, then one back in j, one back in
// i, and one back in both. A press on (3, 4) finds a corner at (2, 3) with the last of these.
void EditorField::RemoveAppleBlock(int itr) {
    Match3::Field& model = *gf->field;
    const Match3::Index p = model.ItrToIndex(itr);
    int anchor = -1;
    if (model.IsState(itr, CellFlag::AppleBox)) {
        anchor = itr;
    } else {
        for (Match3::Index at :
             {Match3::Index{p.i, p.j - 1}, Match3::Index{p.i - 1, p.j}, Match3::Index{p.i - 1, p.j - 1}}) {
            if (model.IsValidIndex(at) && model.IsState(model.IndexToItr(at), CellFlag::AppleBox)) {
                anchor = model.IndexToItr(at);
                break;
            }
        }
    }
    // With no corner in reach nothing is removed here, and TakeLayer goes on to take the Apple
    // layer off the pressed cell alone.
    if (anchor < 0) return;
    gf->RemoveTile(anchor, CellFlag::AppleBox);
    gf->RemoveTile(anchor, CellFlag::Apple);
    const Match3::Index a = model.ItrToIndex(anchor);
    for (Match3::Index at :
         {Match3::Index{a.i, a.j + 1}, Match3::Index{a.i + 1, a.j}, Match3::Index{a.i + 1, a.j + 1}}) {
        // The block may have been cut at the board's edge when it was painted, so each of its
        // cells is checked again.
        if (model.IsValidIndex(at)) gf->RemoveTile(model.IndexToItr(at), CellFlag::Apple);
    }
}

// Paints a piece or a layer, not both: with a jewelType of 0 or more the flag is not read. Below 0
// the flag decides, and None erases the cell.
void EditorField::EditorSetData(int itr, int jewelType, CellFlag flag) {
    Match3::Field& model = *gf->field;
    if (!model.IsValidItr(itr)) return;
    if (jewelType >= 0) {
        // randomCells can be shorter than the board, hence the bound. The mark is dropped even
        // when the same press goes on to remove a piece of the same type.
        if (itr < static_cast<int>(randomCells.size())) randomCells[itr] = false;
        if (model.GetType(itr) == jewelType) {
            gf->RemoveJewel(itr);
            return;
        }
        // Jelly alone is enough to keep the layers, whatever else the cell carries. Without jelly,
        // being a brick, blank or stone cell means it is emptied before the piece is added.
        const bool keepsLayers =
            model.IsState(itr, CellFlag::Jelly) ||
            (!model.IsBrickTileEditor(itr) && !model.IsBlankCell(itr) && !model.IsState(itr, CellFlag::Stone));
        if (keepsLayers) {
            gf->RemoveJewel(itr);
        } else {
            ClearCell(itr);
        }
        gf->AddJewel(itr, jewelType);
        return;
    }
    if (flag == CellFlag::None) {
        ClearCell(itr);
        return;
    }
    if (model.IsState(itr, flag)) {
        TakeLayer(itr, flag);
    } else {
        AddLayer(itr, flag);
    }
}

// Works in two parts: the switch makes room and lays the lower stages, then the code after it adds
// the layer itself. A case therefore must not add its own layer, and a case that wants to refuse
// the paint has to return, as Nut does.
void EditorField::AddLayer(int itr, CellFlag layer) {
    Match3::Field& model = *gf->field;
    const Match3::Index p = model.ItrToIndex(itr);
    switch (layer) {
    case CellFlag::Blank:
    case CellFlag::Stone:
    case CellFlag::Portal: ClearCell(itr); break;
    case CellFlag::Lock:
    case CellFlag::Backing:
    case CellFlag::Freeze:
    case CellFlag::Cats:
    case CellFlag::Cats2:
    case CellFlag::Cats3: PrepareA(itr); break;
    case CellFlag::Lock2: PrepareA(itr), gf->AddTile(itr, CellFlag::Lock); break;
    case CellFlag::Backing2: PrepareA(itr), gf->AddTile(itr, CellFlag::Backing); break;
    case CellFlag::Backing3:
        PrepareA(itr);
        // A higher stage needs the lower ones under it: after Backing3 is painted the cell carries
        // Backing, Backing2 and Backing3, and TakeLayer relies on this when it peels them.
        gf->AddTile(itr, CellFlag::Backing);
        gf->AddTile(itr, CellFlag::Backing2);
        break;
    case CellFlag::GrowingByBomb:
    case CellFlag::DestroyingByBomb:
    case CellFlag::Basket:
        PrepareA(itr);
        // PrepareA leaves the piece on an ordinary cell, so it has to be removed separately.
        gf->RemoveJewel(itr);
        break;
    case CellFlag::Brick:
    case CellFlag::MoreStep:
    case CellFlag::Pizza: PrepareB(itr); break;
    case CellFlag::Brick2: PrepareB(itr), gf->AddTile(itr, CellFlag::Brick); break;
    case CellFlag::Brick3:
        PrepareB(itr);
        gf->AddTile(itr, CellFlag::Brick);
        gf->AddTile(itr, CellFlag::Brick2);
        break;
    case CellFlag::Gift:
    case CellFlag::Syrup: PrepareC(itr); break;
    case CellFlag::Gift2:
        PrepareC(itr);
        gf->AddTile(itr, CellFlag::Gift);
        break;
    case CellFlag::Empty:
        // The piece goes before StripLayers, which would otherwise find it and write its type back
        // into the model.
        gf->RemoveJewel(itr);
        StripLayers(itr);
        break;
    case CellFlag::Jelly: StripLayers(itr); break;
    case CellFlag::Jelly2: StripLayers(itr), gf->AddTile(itr, CellFlag::Jelly); break;
    case CellFlag::Jelly3:
        StripLayers(itr);
        gf->AddTile(itr, CellFlag::Jelly2);
        gf->AddTile(itr, CellFlag::Jelly);
        break;
    case CellFlag::Nut:
        // A nut is refused unless the cell is a brick or carries Backing or NotFill; returning
        // here skips the AddTile at the end.
        if (!model.IsBrickTile(itr) && !model.HasAny(itr, CellFlag::Backing | CellFlag::NotFill)) return;
        break;
    case CellFlag::NotFill:
        if (model.IsState(itr, CellFlag::Nut)) gf->RemoveTile(itr, CellFlag::Nut);
        break;
    case CellFlag::Apple:
        PrepareA(itr);
        gf->AddTile(itr, CellFlag::AppleBox);
        AddBlock(itr, CellFlag::Apple, false);
        break;
    case CellFlag::Toster:
        gf->RemoveJewel(itr);
        ClearCell(itr);
        AddBlock(itr, CellFlag::Toster, true);
        break;
    case CellFlag::Factory:
        if (FactoryController* factories = FactoryController::inst.get()) {
            factories->AddFactory(itr, static_cast<int>(FactoryType::None), kFactoryChance);
        }
        // The spawner's cell also becomes an enter point, and the cell above it is emptied and
        // made blank. For a spawner at (4, 3) that is (4, 2); at j = 0 there is no cell above and
        // the step is skipped.
        model.GetCell(itr)->isEnterPoint = true;
        gf->AddEnterPoint(p);
        if (model.IsValidIndex({p.i, p.j - 1})) {
            const int above = model.IndexToItr({p.i, p.j - 1});
            ClearCell(above);
            gf->AddTile(above, CellFlag::Blank);
        }
        break;
    case CellFlag::TruePortalEnter:
        if (TruePortalController::inst) TruePortalController::inst->SetEnterId(itr, selectedPortalId);
        break;
    case CellFlag::TruePortalExit:
        if (TruePortalController::inst) TruePortalController::inst->SetExitId(itr, selectedPortalId);
        break;
    default:
        // The plain layers are listed only to keep this warning quiet. A layer without a rule is
        // still added below, just without any preparation.
        if (!Match3::Any(layer & kPlainLayers)) {
            tartlet::Log::Warning("EditorField - the layer {} has no paint rule", Match3::CellFlagName(layer));
        }
        break;
    }
    // Bee and Hidden keep no tile: only the model's bit.
    if (layer == CellFlag::Bee || layer == CellFlag::Hidden) {
        model.AddState(itr, layer);
    } else {
        // On the editor's board AddTile draws gifts and syrup see-through, so the piece shows.
        gf->AddTile(itr, layer);
    }
}

// Higher stages and linked records go first, then the layer itself, and lower stages stay. Taking
// Backing2 from a cell with all three stages removes Backing3 and Backing2 and leaves Backing.
void EditorField::TakeLayer(int itr, CellFlag layer) {
    Match3::Field& model = *gf->field;
    auto take = [&](CellFlag higher) {
        if (model.IsState(itr, higher)) gf->RemoveTile(itr, higher);
    };
    switch (layer) {
    case CellFlag::Lock: take(CellFlag::Lock2); break;
    case CellFlag::Backing: take(CellFlag::Backing2), take(CellFlag::Backing3); break;
    case CellFlag::Backing2: take(CellFlag::Backing3); break;
    case CellFlag::Brick: take(CellFlag::Brick2), take(CellFlag::Brick3); break;
    case CellFlag::Brick2: take(CellFlag::Brick3); break;
    case CellFlag::Gift: take(CellFlag::Gift2); break;
    case CellFlag::Jelly: take(CellFlag::Jelly2), take(CellFlag::Jelly3); break;
    case CellFlag::Jelly2: take(CellFlag::Jelly3); break;
    case CellFlag::Apple: RemoveAppleBlock(itr); break;
    case CellFlag::TruePortalEnter:
        if (TruePortalController::inst) TruePortalController::inst->RemoveEnter(itr);
        break;
    case CellFlag::TruePortalExit:
        if (TruePortalController::inst) TruePortalController::inst->RemoveExit(itr);
        break;
    case CellFlag::Factory:
        if (FactoryController::inst) FactoryController::inst->RemoveFactory(itr);
        break;
    default: break;
    }
    // The layer is asked for again before its tile is removed, because RemoveAppleBlock may
    // already have taken it off this cell.
    if (layer == CellFlag::Bee || layer == CellFlag::Hidden) {
        model.RemoveState(itr, layer);
    } else if (model.IsState(itr, layer)) {
        gf->RemoveTile(itr, layer);
    }
    // A nut cannot stay without something beneath it: when Backing is taken from a cell that held
    // just Backing and Nut, the nut is the only flag left and goes too.
    if (model.IsStateOnly(itr, CellFlag::Nut)) gf->RemoveTile(itr, CellFlag::Nut);
}
