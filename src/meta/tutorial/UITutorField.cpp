#include "meta/tutorial/UITutorField.h"

#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "meta/tutorial/TutorHand.h"

namespace tartlet {

void UITutorField::Describe(Schema<UITutorField>& schema) {
    DescribeBase(schema);
    schema.Field("field", &UITutorField::field).Required();
    schema.Field("hand", &UITutorField::hand);
}

void UITutorField::OnCreated() {
    UIBasePanel::OnCreated();
    inst = this;
    // Active in the data so that it publishes itself; hidden until a board step shows it.
    visible(false);
}

void UITutorField::TileOn(Object& tile, bool on) {
    // A tile may be drawn in the world or on a canvas.
    if (auto* sprite = tile.GetComponent<SpriteRenderer>()) sprite->enabled(on);
    if (auto* image = tile.GetComponent<Image>()) image->enabled(on);
}

bool UITutorField::IsDark(int itr) const {
    if (!field || itr < 0 || itr >= static_cast<int>(field->children().size())) return false;
    const Object& tile = *field->children()[itr];
    if (auto* sprite = tile.GetComponent<SpriteRenderer>()) return sprite->enabled();
    if (auto* image = tile.GetComponent<Image>()) return image->enabled();
    return false;
}

void UITutorField::Show(const std::vector<int>& highlight) {
    for (const auto& tile : field->children()) TileOn(*tile, true);
    const int count = static_cast<int>(field->children().size());
    if (Match3::Match3Logic::inst) {
        object().position(Match3::Match3Logic::inst->object().position());
        // A cell that is not part of the board has nothing to darken: its tile would be a dark
        // square over the kitchen.
        if (const Match3::Field* board = Match3::Match3Logic::inst->field) {
            for (int itr = 0; itr < count && itr < board->numCells(); ++itr) {
                if (board->IsState(itr, Match3::CellFlag::Blank)) TileOn(*field->children()[itr], false);
            }
        }
    }
    for (int itr : highlight) {
        if (itr >= 0 && itr < count) TileOn(*field->children()[itr], false);
    }
    UIBasePanel::Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITutorField, "UITutorField")
