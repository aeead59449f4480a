/*
 * Sells extra moves from a sequence of offers, with count_ as the position in it. OnShow refreshes
 * the list from the game data and ShowOffer draws the current entry. A purchase pays through the
 * level, hands over the entry's item, hides the panel and steps count_ forward, so the next
 * showing presents the next offer. The label and the payment both take their figure from price(),
 * which keeps them equal. The hiding_ flag shuts the button handlers from the moment a choice is
 * made until the next OnShow.
 */
#include "board/panels/UIOutStepsPanel.h"

#include "board/panels/BGData.h"
#include "board/ui/GameUI.h"
#include "board/ui/UISammaryPanel.h"
#include "core/data/GameData.h"
#include "core/save/GameSave.h"
#include "core/sound/Sounds.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/boosters/ItemManager.h"
#include "match3/hint/Match3Text.h"
#include "match3/level/Level.h"
#include "meta/currency/UICrystalPanel.h"

#include <algorithm>

namespace {
// Where the premium shop was opened from, for its analytics.
constexpr const char* kAddStepsSource = "add_steps";
constexpr const char* kOutOfMovesSource = "out_of_moves";
}  // namespace

void BoosterIcon::Describe(tartlet::Schema<BoosterIcon>& schema) {
    schema.Field("item", &BoosterIcon::item);
    schema.Field("sprite", &BoosterIcon::sprite);
}

void UIOutStepsPanel::Describe(tartlet::Schema<UIOutStepsPanel>& schema) {
    DescribeBase(schema);
    schema.Field("cristalText", &UIOutStepsPanel::cristalText);
    schema.Field("bonus", &UIOutStepsPanel::bonus);
    schema.Field("textGetMoves", &UIOutStepsPanel::textGetMoves);
    schema.Field("CrownWarning", &UIOutStepsPanel::CrownWarning);
    schema.Field("bg", &UIOutStepsPanel::bg);
    schema.Field("TitleImage", &UIOutStepsPanel::TitleImage);
    schema.Field("bgData", &UIOutStepsPanel::bgData);
    schema.Field("shopPanel", &UIOutStepsPanel::shopPanel);
    schema.Field("listStepItem", &UIOutStepsPanel::listStepItem);
    schema.Field("bonusIcons", &UIOutStepsPanel::bonusIcons);
    schema.Field("priceStepsItem", &UIOutStepsPanel::priceStepsItem);
    schema.Operation("OnBuyStepsClick", &UIOutStepsPanel::OnBuyStepsClick);
    schema.Operation("OnClickClose", &UIOutStepsPanel::OnClickClose);
}

void UIOutStepsPanel::count(int value) {
    const int offers = static_cast<int>(listStepItem.size());
    // With three offers 2 is kept and 3 becomes 2; with an empty list the result is 0 and not -1.
    count_ = value < offers ? value : std::max(offers - 1, 0);
}

int UIOutStepsPanel::price() const {
    // The record's count is used as the price here. As count(int) stops at the last offer,
    // priceStepsItem applies when the list is empty.
    return count_ < static_cast<int>(listStepItem.size()) ? listStepItem[count_].count : priceStepsItem;
}

void UIOutStepsPanel::OnShow() {
    if (tartlet::UICrystalPanel::current) tartlet::UICrystalPanel::current->source_id = kAddStepsSource;
    // An empty list in the game data leaves the component's own values in force, the price
    // included.
    if (GameData::inst && !GameData::inst->listStepItem.empty()) {
        listStepItem = GameData::inst->listStepItem;
        priceStepsItem = GameData::inst->priceStepsItem;
        // The fresh list may be shorter than the one before, so the position is clamped again:
        // position 2 in a list of two becomes 1.
        count(count_);
    }
    if (bgData) bgData->Apply(BGData::SelectedLevelIsHard(), bg.get(), TitleImage.get());
    if (CrownWarning) CrownWarning->SetActive(GameSave::inst && GameSave::inst->isCrownActive());
    disableBtn = false;
    // OnHide sets this flag however the panel closes, so each showing has to clear it, or no press
    // would be accepted.
    hiding_ = false;
    UIBasePanel::OnShow();
    ShowOffer();
    if (Match3Text* text = Match3Text::inst.get()) {
        text->Close();
    } else {
        tartlet::Log::Error("UIOutStepsPanel.match3text == null");
    }
    if (Sounds* sounds = Sounds::inst()) sounds->Play("out_of_moves");
}

void UIOutStepsPanel::ShowOffer() {
    if (cristalText) cristalText->text(std::to_string(price()));
    const bool hasOffer = count_ < static_cast<int>(listStepItem.size());
    if (textGetMoves) {
        // Only the first offer uses the plain caption. A term missing from the localization hides
        // the label, so no old text stays on view.
        const char* term = count_ == 0 ? "OutMovesGetMoves" : "OutMovesGetMovesBooster";
        std::string caption;
        const bool found = Localization::TryGetText(term, caption);
        textGetMoves->object().SetActive(found);
        if (found) textGetMoves->text(caption);
    }
    if (!bonus) return;
    const BoosterIcon* icon = nullptr;
    if (hasOffer) {
        auto found = std::find_if(bonusIcons.begin(), bonusIcons.end(),
                                  [&](const BoosterIcon& entry) { return entry.item == listStepItem[count_].item; });
        // A booster without an entry, or with an entry whose sprite is unset, shows no picture.
        if (found != bonusIcons.end() && found->sprite) icon = &*found;
    }
    // The offer's bonus as its booster's picture; none for moves alone.
    bonus->object().SetActive(icon != nullptr);
    if (icon) bonus->sprite(icon->sprite);
}

void UIOutStepsPanel::OnBuyStepsClick() {
    if (hiding_) return;
    Level* level = Level::current.get();
    if (!level) return;
    const bool hasOffer = count_ < static_cast<int>(listStepItem.size());
    // The item is handed over only after the payment went through. On failure hiding_ stays false,
    // so the player can press again after a visit to the shop.
    if (level->TryAddSteps(price())) {
        hiding_ = true;
        if (hasOffer && ItemManager::inst) ItemManager::inst->UseBuyStepItem(listStepItem[count_].item);
        Hide();
        // Advanced last, since the item above is read at the old position. With three offers the
        // purchases go through 0, 1 and 2 and then stay at 2.
        if (hasOffer) count(count_ + 1);
        return;
    }
    // Replaces the source set in OnShow, so that a shop visit caused by a failed payment can be
    // told apart.
    if (tartlet::UICrystalPanel::current) tartlet::UICrystalPanel::current->source_id = kOutOfMovesSource;
    if (shopPanel) shopPanel->ShowNext();
}

void UIOutStepsPanel::OnClickClose() {
    if (disableBtn || hiding_) return;
    disableBtn = true;
    hiding_ = true;
    if (GameUI::current && GameUI::current->SummaryPanel) GameUI::current->SummaryPanel->ShowPanel();
    Hide();
}

TARTLET_COMPONENT(UIOutStepsPanel)
