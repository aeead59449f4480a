/*
 * Draws a calendar of day rows and the look each row has. The panel's Setup hands its rows their
 * index, the current day and a coin amount, then shows itself once they are filled. A row works
 * out its look from these, and Claim, called by the button or as a schema operation, turns it to
 * the done look without telling the panel.
 */
#include "meta/daily/UIDailyBonusPanel.h"

#include "core/sound/Sounds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tartlet {
namespace {

void Active(const Ref<Object>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void UIDailyBonusItem::Describe(Schema<UIDailyBonusItem>& schema) {
    schema.Field("id", &UIDailyBonusItem::id);
    schema.Field("btn", &UIDailyBonusItem::btn);
    schema.Field("txt_day", &UIDailyBonusItem::txt_day);
    schema.Field("txt_value", &UIDailyBonusItem::txt_value);
    schema.Field("icon_coin", &UIDailyBonusItem::icon_coin);
    schema.Field("icon_gem", &UIDailyBonusItem::icon_gem);
    schema.Field("icon_done", &UIDailyBonusItem::icon_done);
    schema.Field("icon_question", &UIDailyBonusItem::icon_question);
    schema.Field("eff", &UIDailyBonusItem::eff);
    schema.Operation("Claim", &UIDailyBonusItem::Claim);
}

// `rowId` counts from 0 and `today` from 1. With today = 3, rows 0 and 1 get the tick, row 2 the
// button, and row 3 onward the question mark in place of the amount.
void UIDailyBonusItem::Setup(int rowId, int today, int value) {
    id = rowId;
    if (txt_day) txt_day->text(std::to_string(id + 1) + " day");
    if (txt_value) txt_value->text(std::to_string(value));
    // Back to one known look first, since a row set up again still shows the parts of its last
    // state.
    Active(eff, false);
    Active(btn, false);
    Active(icon_done, false);
    Active(icon_question, false);
    if (txt_value) txt_value->object().SetActive(true);
    Active(icon_coin, true);
    int day = id + 1;
    if (day < today) {
        Active(icon_done, true);
    } else if (day == today) {
        Active(btn, true);
    } else {
        if (txt_value) txt_value->object().SetActive(false);
        Active(icon_coin, false);
        Active(icon_question, true);
    }
    // One handler, however often the row is set up.
    if (!listening_ && btn) {
        if (auto* button = btn->GetComponent<Button>()) {
            button->onClick.Add(this, &UIDailyBonusItem::Claim);
            listening_ = true;
        }
    }
}

void UIDailyBonusItem::Claim() {
    Active(btn, false);
    if (txt_value) txt_value->object().SetActive(true);
    Active(icon_coin, true);
    Active(icon_done, true);
    Active(eff, true);
    Active(icon_question, false);
    if (Sounds* sounds = Sounds::inst()) sounds->Play("coins_goin");
}

void UIDailyBonusPanel::Describe(Schema<UIDailyBonusPanel>& schema) {
    DescribeBase(schema);
    schema.Field("items", &UIDailyBonusPanel::items);
    schema.Operation("Setup", &UIDailyBonusPanel::Setup);
}

void UIDailyBonusPanel::Setup(int today) {
    if (today <= 0) return;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Row 0 is worth 100 coins and row 2 is worth 100 * 3 = 300; an empty slot still uses up
        // its day.
        if (items[i]) items[i]->Setup(i, today, kCoinsPerDay * (i + 1));
    }
    Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIDailyBonusPanel, "UIDailyBonusPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIDailyBonusItem, "UIDailyBonusItem")
