// The level list: building the grid, opening, removing and moving levels.
#include "tools/editor/UILevelPanel.h"

#include "core/panels/UIMsgPanel.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match3/levels/LevelManager.h"
#include "tools/editor/EditorField.h"
#include "tools/editor/UILevelModes.h"

#include <fmt/format.h>

#include <charconv>

// Builds a grid of level buttons and turns clicks and drags on them into changes of the level
// catalogue. A click reaches the panel after a short delay, through CallIfNotDrag, and opens or
// removes a level depending on the remove switch. A drag runs from OnDragStarted through
// OnMouseEntered, which records the target, to OnFrame, which performs the move on release.
// Buttons know only their position, so a removal rebuilds the grid. The selected level number is
// corrected after each change, because positions shift under it.
tartlet::Ref<UILevelPanel> UILevelPanel::inst;

void UILevelPanel::Describe(tartlet::Schema<UILevelPanel>& schema) {
    schema.Field("container", &UILevelPanel::container).Required();
    schema.Field("ItemPrefab", &UILevelPanel::ItemPrefab).Required();
    schema.Operation("Show", &UILevelPanel::Show);
    schema.Operation("Hide", &UILevelPanel::Hide);
    schema.Operation("OnPlusClick", &UILevelPanel::OnPlusClick);
    schema.Operation("OnSelectLevel", &UILevelPanel::OnSelectLevel);
}
TARTLET_COMPONENT(UILevelPanel)

void UILevelNumItem::Describe(tartlet::Schema<UILevelNumItem>& schema) {
    schema.Field("mark", &UILevelNumItem::mark);
    schema.Field("selection", &UILevelNumItem::selection);
    schema.Operation("OnClick", &UILevelNumItem::OnClick);
    schema.Operation("CallIfNotDrag", &UILevelNumItem::CallIfNotDrag);
    schema.Operation("MouseEntered", &UILevelNumItem::MouseEntered);
    schema.Operation("DragBegin", &UILevelNumItem::DragBegin);
}
TARTLET_COMPONENT(UILevelNumItem)

namespace {

LevelManager* Levels() {
    return LevelManager::inst.get();
}

/// The position that the open level has after the level at `from` went to `to`.
int Followed(int open, int from, int to) {
    // Levels between the two places shift by one towards the vacated one. Moving 1 to 4 turns an
    // open 3 into 2; moving 4 to 1 turns an open 2 into 3; an open 5 stays 5 in both cases.
    if (open == from) return to;
    if (from < open && open <= to) return open - 1;
    if (to <= open && open < from) return open + 1;
    return open;
}

}  // namespace

void UILevelPanel::OnCreated() {
    inst = this;
}

void UILevelPanel::OnDestroyed() {
    if (inst.get() == this) inst = {};
}

void UILevelPanel::Show() {
    object().SetActive(true);
}

void UILevelPanel::Hide() {
    object().SetActive(false);
}

void UILevelPanel::OnEnabled() {
    Dragging = false;
    curItem = {};
    curDragging = {};
    from = to = -1;
    // The first child is taken to be "+", so this must run before ResetState adds level buttons.
    // DestroyItems spares only this object.
    if (!container->children().empty()) plusBtn = container->children().front().get();
    ResetState();
}

void UILevelPanel::OnDisabled() {
    // The move ends while its buttons still exist, since EndMove clears their marks and
    // DestroyItems then removes them.
    EndMove();
    DestroyItems();
}

void UILevelPanel::DestroyItems() {
    for (const auto& child : container->children()) {
        if (child.get() != plusBtn.get()) engine().Destroy(child.get());
    }
}

void UILevelPanel::ResetState() {
    // "+" is taken out while the level buttons are made, and Refresh puts it back behind them.
    // Without a LevelManager the count is 0 and only "+" remains.
    if (plusBtn) plusBtn->SetParent(nullptr);
    DestroyItems();
    const int count = Levels() ? Levels()->GetLevelsCount(Levels()->selectChapter()) : 0;
    for (int index = 0; index < count; ++index) AddItem(index);
    Refresh();
}

void UILevelPanel::Refresh() {
    if (!plusBtn) return;
    plusBtn->SetParent(nullptr);
    plusBtn->SetParent(container.get());
}

void UILevelPanel::AddItem(int index) {
    tartlet::Object* item = engine().Instantiate(ItemPrefab, container.get());
    if (!item) return;
    // The name is the button's only record of its level. position() parses it back, so it must
    // stay a plain decimal number.
    item->name(std::to_string(index));
    if (auto* label = item->GetComponentInChildren<tartlet::Text>(true)) label->text(std::to_string(index + 1));
    item->localScale({1, 1, 1});
}

void UILevelPanel::OnPlusClick() {
    LevelManager* levels = Levels();
    if (!levels || !levels->AddLevel(levels->selectChapter())) return;
    // The new button gets the last position: with 6 levels after the addition it is named "5" and
    // shows 6. It lands behind "+", hence the Refresh.
    AddItem(levels->GetLevelsCount(levels->selectChapter()) - 1);
    Refresh();
}

void UILevelPanel::OnSelectLevel(int index) {
    // Closing the panel destroys the buttons, including the one whose click led here, so callers
    // must not use the button afterwards.
    Hide();
    if (!Levels()) return;
    Levels()->selectLevel(index);
    if (EditorField::inst) EditorField::inst->ResetField();
}

bool UILevelPanel::OnRemoveLevel(int index) {
    LevelManager* levels = Levels();
    if (!levels) return false;
    const int chapter = levels->selectChapter();
    const int count = levels->GetLevelsCount(chapter);
    // The switch goes off before the checks, so that it covers one attempt, even a refused one.
    UIRemoveLevel::Set(false);
    if (index < 0 || index >= count) return false;
    if (count == 1) {
        tartlet::UIMsgPanel::ShowMsg("The chapter keeps its last level");
        return false;
    }
    // Read before the removal, because the comparisons below use the old numbering.
    const int open = levels->selectLevel();
    levels->RemoveLevel(chapter, index);
    // The board holds the open record: follow it, or open the level now at its place.
    if (index < open) {
        // Removing 2 while 5 is open selects 4. The board already shows that record, so only the
        // number is refreshed and unsaved edits are not reloaded.
        levels->selectLevel(open - 1);
        if (EditorField::inst) EditorField::inst->ShowLevelNumber();
    } else if (index == open) {
        levels->selectLevel(open);
        if (EditorField::inst) EditorField::inst->ResetField();
    }
    tartlet::UIMsgPanel::ShowMsg(fmt::format("Level {} removed", index + 1));
    // Buttons behind the removed one would carry positions one too high, so all are made anew.
    ResetState();
    Refresh();
    return true;
}

void UILevelPanel::OnDragStarted(UILevelNumItem& item, int index) {
    if (!UIMoveLevel::MoveLevel || Dragging) return;
    if (curDragging) curDragging->Select(false);
    curDragging = &item;
    item.Select(true);
    // The button stays disabled until EndMove, so that the release of the drag does not count as a
    // click on it.
    if (auto* button = item.object().GetComponent<tartlet::Button>()) button->enabled(false);
    from = index;
    to = -1;
    curItem = {};
    Dragging = true;
    UIRemoveLevel::Set(false);
}

void UILevelPanel::OnMouseEntered(UILevelNumItem& item, int index) {
    if (!Dragging || &item == curDragging.get()) return;
    // Only the latest target is marked: a drag that enters 1 and then 2 leaves the mark on 2 and
    // `to` at 2.
    if (curItem) curItem->ShowMark(false);
    curItem = &item;
    item.ShowMark(true);
    to = index;
}

void UILevelPanel::OnFrame() {
    if (!Dragging || !curItem) return;
    for (const tartlet::PointerEvent& event : engine().input().pointer) {
        if (event.pointerId == 0 && event.phase == tartlet::PointerPhase::Release) {
            // MoveLevel comes before EndMove, which resets `to` to -1. Only pointer 0 completes a
            // move; releases of other pointers are ignored.
            MoveLevel(from, to);
            EndMove();
            return;
        }
    }
}

void UILevelPanel::MoveLevel(int fromPosition, int toPosition) {
    LevelManager* levels = Levels();
    if (!levels || fromPosition == toPosition) return;
    const int chapter = levels->selectChapter();
    const int count = levels->GetLevelsCount(chapter);
    // This also refuses the -1 that position() gives for a name that is no number.
    if (fromPosition < 0 || toPosition < 0 || fromPosition >= count || toPosition >= count) return;
    const int open = levels->selectLevel();
    levels->FlipLevels(chapter, fromPosition, toPosition);
    // With level 1 open, moving 0 to 2 selects 0, so the same record stays open. The grid needs no
    // rebuild: the count is unchanged and buttons show positions, not records.
    levels->selectLevel(Followed(open, fromPosition, toPosition));
    if (EditorField::inst) EditorField::inst->ShowLevelNumber();
    tartlet::UIMsgPanel::ShowMsg(fmt::format("Level {} moved to place {}", fromPosition + 1, toPosition + 1));
}

// Also runs when the panel closes with no drag under way, so each reference is tested first.
void UILevelPanel::EndMove() {
    Dragging = false;
    // The target goes too, so that the next drag released in place moves nothing.
    if (curItem) curItem->ShowMark(false);
    if (curDragging) {
        curDragging->Select(false);
        if (auto* button = curDragging->object().GetComponent<tartlet::Button>()) button->enabled(true);
    }
    curItem = {};
    to = -1;
}

// ---- one button

void UILevelNumItem::OnClick() {
    // The text repeats the name that Describe gives the method; keep the two the same.
    Invoke("CallIfNotDrag", kClickDelay);
}

void UILevelNumItem::CallIfNotDrag() {
    UILevelPanel* panel = UILevelPanel::inst.get();
    if (!panel || panel->Dragging) return;
    // Position and remove switch are read when the delay is over, not at the click, so a change in
    // between counts.
    const int index = position();
    if (index < 0) return;
    if (UIRemoveLevel::RemoveLevel) {
        panel->OnRemoveLevel(index);
    } else {
        panel->OnSelectLevel(index);
    }
}

void UILevelNumItem::MouseEntered() {
    if (UILevelPanel::inst) UILevelPanel::inst->OnMouseEntered(*this, position());
}

void UILevelNumItem::DragBegin() {
    if (UILevelPanel::inst) UILevelPanel::inst->OnDragStarted(*this, position());
}

void UILevelNumItem::ShowMark(bool value) {
    if (mark) mark->SetActive(value);
}

void UILevelNumItem::Select(bool value) {
    if (selection) selection->SetActive(value);
}

int UILevelNumItem::position() const {
    const std::string& name = object().name();
    int value = -1;
    auto [last, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must parse: "7" gives 7, while "7b" and an empty name give -1.
    return error == std::errc() && last == name.data() + name.size() ? value : -1;
}
