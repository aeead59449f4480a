/*
 * Runs the popups that ask for a rating, lead to the shop and take a description. EnableIfPossible
 * opens the first one only while the save is not marked as rated. Accepting there keeps the stars
 * in the shared rate, which the shop panel reports with its own answer. The _pressed flag lets one
 * answer through, so a quick second click cannot report or open a link twice.
 */
#include "meta/settings/UIRateGamePanel.h"

#include "core/save/GameSave.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "meta/settings/UISettingsPanel.h"
#include "online/Analitics.h"
#include "platform/Links.h"

namespace tartlet {
namespace {
constexpr const char* kGameStore = "links.gameStore";
}

void UIRateGamePanel::Describe(Schema<UIRateGamePanel>& schema) {
    DescribeBase(schema);
    schema.Operation("EnableIfPossible", &UIRateGamePanel::EnableIfPossible);
    schema.Operation("AcceptClicked", &UIRateGamePanel::AcceptClicked);
    schema.Operation("DeclineClicked", &UIRateGamePanel::DeclineClicked);
}

void UIRateGamePanel::EnableIfPossible() {
    // Without a GameSave the panel stays closed, since it can't be known whether the player has
    // rated.
    if (GameSave::inst && !GameSave::inst->isRated()) Show();
}

void UIRateGamePanel::OnShow() {
    UIBasePanel::OnShow();
    // Each showing accepts an answer again.
    _pressed = false;
}

void UIRateGamePanel::AcceptClicked(int stars) {
    if (_pressed) return;
    _pressed = true;
    Hide();
    // Marked before the link opens, whatever the number of stars, so EnableIfPossible won't ask
    // again.
    if (GameSave::inst) GameSave::inst->isRated(true);
    rate = stars;
    Analitics::RateApp(rate, true);
    OpenLink(engine(), kGameStore);
}

void UIRateGamePanel::DeclineClicked() {
    if (_pressed) return;
    _pressed = true;
    // Sends the rate left by the last accept, not a new one. The save isn't marked as rated, so
    // the panel can come up again later.
    Analitics::RateApp(rate, false);
    Hide();
}

void UIGoToShopPanel::Describe(Schema<UIGoToShopPanel>& schema) {
    DescribeBase(schema);
    schema.Field("AndroidStoreLink", &UIGoToShopPanel::AndroidStoreLink);
    schema.Field("IosStoreLink", &UIGoToShopPanel::IosStoreLink);
    schema.Operation("AcceptClicked", &UIGoToShopPanel::AcceptClicked);
    schema.Operation("DeclineClicked", &UIGoToShopPanel::DeclineClicked);
    schema.Operation("OpenURL", &UIGoToShopPanel::OpenURL);
}

void UIGoToShopPanel::AcceptClicked() {
    if (_pressed) return;
    _pressed = true;
    // The stars come from UIRateGamePanel, so that panel's accept must run first for the value to
    // be the player's.
    Analitics::RateApp(UIRateGamePanel::rate, true);
    Hide();
    OpenURL();
}

void UIGoToShopPanel::DeclineClicked() {
    if (_pressed) return;
    _pressed = true;
    Analitics::RateApp(UIRateGamePanel::rate, false);
    Hide();
}

// Without the Links service or with an empty link, nothing opens.
void UIGoToShopPanel::OpenURL() {
    if (Links* links = engine().Service<Links>(); links && !AndroidStoreLink.empty()) links->Open(AndroidStoreLink);
}

void UIWriteDescriptionPanel::Describe(Schema<UIWriteDescriptionPanel>& schema) {
    DescribeBase(schema);
    schema.Field("inputField", &UIWriteDescriptionPanel::inputField);
    schema.Operation("AcceptClicked", &UIWriteDescriptionPanel::AcceptClicked);
    schema.Operation("DeclineClicked", &UIWriteDescriptionPanel::DeclineClicked);
}

// Shares the one-answer rule: the first call hides the panel and later ones return at once.
void UIWriteDescriptionPanel::Close() {
    if (_pressed) return;
    _pressed = true;
    Hide();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIRateGamePanel, "UIRateGamePanel")
TARTLET_COMPONENT_NAMED(tartlet::UIGoToShopPanel, "UIGoToShopPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIWriteDescriptionPanel, "UIWriteDescriptionPanel")
