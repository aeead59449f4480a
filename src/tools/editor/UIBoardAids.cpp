// The layer counter, the cell numbers and the board's scroll.
#include "tools/editor/UIBoardAids.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "match3/Match3Readers.h"
#include "match3/model/Field.h"

#include <algorithm>

// Holds three independent components for the board editor: a label with a tile count, a grid of
// cell numbers, and a board that follows a scroll position. The count is refreshed by the board's
// tile event and by a comparison in each late frame, both ending in ShowCount. The scroll view and
// the wheel both end in Apply, which relies on the start position stored by OnStarted.
void UIEditTextCountTile::Describe(tartlet::Schema<UIEditTextCountTile>& schema) {
    schema.Field("targetFlag", &UIEditTextCountTile::targetFlag);
    schema.Field("text", &UIEditTextCountTile::text);
}
TARTLET_COMPONENT(UIEditTextCountTile)

TARTLET_COMPONENT(UIEditorIndexCell)

void UIFieldScroll::Describe(tartlet::Schema<UIFieldScroll>& schema) {
    schema.Field("scrollView", &UIFieldScroll::scrollView);
}
TARTLET_COMPONENT(UIFieldScroll)

// ---- the layer counter

void UIEditTextCountTile::OnStarted() {
    if (!text) text = object().GetComponent<tartlet::Text>();
    if (!gf) gf = engine().FindObjectOfType<GameField>(true);
    if (gf) gf->OnChangeFieldByTileEvent.Add(this, &UIEditTextCountTile::OnChangeFieldByTile);
    ShowCount();
}

void UIEditTextCountTile::OnDestroyed() {
    if (gf) gf->OnChangeFieldByTileEvent.Remove(this, &UIEditTextCountTile::OnChangeFieldByTile);
}

void UIEditTextCountTile::OnChangeFieldByTile(Match3::CellFlag flag) {
    if (flag == targetFlag) ShowCount();
}

void UIEditTextCountTile::OnLateFrame() {
    // A level load and the eraser change the model without a tile event.
    if (gf && gf->field && gf->GetTileCount(targetFlag) != shown) ShowCount();
}

void UIEditTextCountTile::ShowCount() {
    if (!gf || !gf->field) return;
    // Remembering the number keeps OnLateFrame from setting the label again while the count is
    // unchanged.
    shown = gf->GetTileCount(targetFlag);
    if (text) text->text(std::to_string(shown));
}

// ---- the cell numbers

void UIEditorIndexCell::OnEnabled() {
    GameField* board = engine().FindObjectOfType<GameField>(true);
    const int cells = board && board->field ? board->field->numCells() : 0;
    if (object().children().empty()) return;
    tartlet::Object& first = *object().children().front();
    // Taking the larger number lets one loop hide spare labels and create lacking ones. With 81
    // cells and 100 labels, 81 to 99 are switched off; with 100 cells and 81 labels, 81 to 99 are
    // created.
    const int count = std::max(cells, static_cast<int>(object().children().size()));
    for (int d = 1; d < count; ++d) {
        if (d < static_cast<int>(object().children().size())) {
            object().children()[d]->SetActive(d < cells);
        } else if (first.data()) {
            tartlet::Object* label = engine().Instantiate(*first.data(), &object());
            if (auto* number = label ? label->GetComponentInChildren<tartlet::Text>(true) : nullptr) {
                number->text(std::to_string(d));
            }
        }
    }
}

// ---- the scroll

void UIFieldScroll::OnStarted() {
    offset = glm::vec3(0);
    startPosition = object().position();
    if (scrollView) scrollView->onValueChanged.Add(this, &UIFieldScroll::Apply);
}

void UIFieldScroll::OnDestroyed() {
    offset = glm::vec3(0);
    if (scrollView) scrollView->onValueChanged.Remove(this, &UIFieldScroll::Apply);
}

void UIFieldScroll::Apply(glm::vec2 scroll) {
    scrollData = scroll;
    // Measured from the start and not from the present position, so repeated calls do not add up:
    // a scroll of (0, 0.2) puts the board at 1 unit below its start each time.
    const glm::vec3 moved = startPosition + glm::vec3(-kUnitsPerScroll * scroll.x, -kUnitsPerScroll * scroll.y, 0);
    object().position(moved);
    off = startPosition - moved;
    if (tartlet::Camera* camera = tartlet::Camera::main()) {
        offset = glm::vec3(camera->WorldToScreen(startPosition) - camera->WorldToScreen(moved), 0);
    }
}

void UIFieldScroll::OnScroll(tartlet::PointerData& pointer) {
    // Wheel up shows the rows above: the board moves down.
    Apply(scrollData + glm::vec2(0, pointer.scroll * kWheelStep));
}
