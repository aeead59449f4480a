#pragma once
// The editor's level list: a grid with one numbered button per level of the selected chapter and
// "+" last. A click opens that level on the board (EditorField::ResetField); with the remove
// switch on (UIRemoveLevel) it deletes the level instead; with the move switch on (UIMoveLevel)
// dragging one button onto another moves that level to the other's place. The panel changes the
// catalogue through LevelManager.
//
// The level open on the board is followed through every change: a removal or a move that shifts
// it renumbers the selection, so the next save writes the same record; when the open level
// itself is removed, the level now at its place is opened. A chapter keeps its last level.
//
// Buttons are named by their 0-based position and show position + 1; the grid is built each time
// the panel opens and destroyed (all but "+") when it closes. One per editor scene: `inst`.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <string>

namespace tartlet {
class Button;
}

class UILevelNumItem;

class UILevelPanel : public tartlet::Component {
public:
    static tartlet::Ref<UILevelPanel> inst;
    static void Describe(tartlet::Schema<UILevelPanel>& schema);

    void Show();
    void Hide();
    void OnSelectLevel(int index);
    /// False (and a message) when the level is the chapter's only one or not in it.
    bool OnRemoveLevel(int index);
    void OnPlusClick();
    void AddItem(int index);
    /// "+" last again.
    void Refresh();
    /// One button per level of the selected chapter, then "+".
    void ResetState();

    void OnDragStarted(UILevelNumItem& item, int index);
    void OnMouseEntered(UILevelNumItem& item, int index);
    /// The move as a release completes it: the level at `from` goes to `to`, the open level followed.
    void MoveLevel(int fromPosition, int toPosition);

    tartlet::Ref<tartlet::Object> container;
    std::string ItemPrefab;
    tartlet::Ref<tartlet::Object> plusBtn;
    bool Dragging = false;
    tartlet::Ref<UILevelNumItem> curItem;
    tartlet::Ref<UILevelNumItem> curDragging;
    int from = -1;
    int to = -1;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void DestroyItems();
    void EndMove();
};

/// One level button: its name is its position; it opens, removes or moves that level.
class UILevelNumItem : public tartlet::Component,
                       public tartlet::IPointerEnter,
                       public tartlet::IBeginDrag,
                       public tartlet::IDrag {
public:
    static void Describe(tartlet::Schema<UILevelNumItem>& schema);

    /// Acts 0.1 s later, so that a drag that began meanwhile swallows it.
    void OnClick();
    void CallIfNotDrag();
    void MouseEntered();
    void DragBegin();
    void ShowMark(bool value);
    void Select(bool value);
    /// The position from the name; -1 when the name is no number.
    int position() const;

    void OnPointerEnter(tartlet::PointerData&) override { MouseEntered(); }
    void OnBeginDrag(tartlet::PointerData&) override { DragBegin(); }
    void OnDrag(tartlet::PointerData&) override {}

    static constexpr float kClickDelay = 0.1f;  // seconds, scaled

    tartlet::Ref<tartlet::Object> mark;
    tartlet::Ref<tartlet::Object> selection;
};
