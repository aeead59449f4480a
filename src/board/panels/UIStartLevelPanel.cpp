/*
 * Runs the start panel from its first appearance to the start of the level or the return to the
 * map. OnStarted fills in the level name, carries a proposed booster over to its toggle and picks
 * the hard or easy look, while OnShow makes the buttons live again and may open a tutorial. Two
 * flags guard the buttons: disableBtn is cleared by each OnShow, played_ stays set once play has
 * been pressed. Both exits dismiss a showing tutorial before they hide the panel.
 */
#include "board/panels/UIStartLevelPanel.h"

#include "board/panels/BGData.h"
#include "board/panels/LevelTitle.h"
#include "board/ui/GameUI.h"
#include "board/ui/SceneSwitch.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match3/boosters/ItemManager.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "meta/tutorial/TutorUpGame.h"
#include "online/SocialManager.h"
#include "tools/bot/BotRunner.h"

namespace {
// The levels (0-based) whose start panel teaches a booster.
constexpr int kLineTutorLevel = 13;
constexpr int kSuperTutorLevel = 18;
constexpr int kBombTutorLevel = 20;
}  // namespace

void UIStartLevelPanel::Describe(tartlet::Schema<UIStartLevelPanel>& schema) {
    DescribeBase(schema);
    schema.Field("levelText", &UIStartLevelPanel::levelText);
    schema.Field("SelectBosterText", &UIStartLevelPanel::SelectBosterText);
    schema.Field("HardLevelText", &UIStartLevelPanel::HardLevelText);
    schema.Field("doubleLineToggle", &UIStartLevelPanel::doubleLineToggle);
    schema.Field("doubleDombToggle", &UIStartLevelPanel::doubleDombToggle);
    schema.Field("superToggle", &UIStartLevelPanel::superToggle);
    schema.Field("bg", &UIStartLevelPanel::bg);
    schema.Field("TitleImage", &UIStartLevelPanel::TitleImage);
    schema.Field("bgData", &UIStartLevelPanel::bgData);
    schema.Operation("OnPlayClick", &UIStartLevelPanel::OnPlayClick);
    schema.Operation("OnCloseClick", &UIStartLevelPanel::OnCloseClick);
    schema.Operation("OnConnectClick", &UIStartLevelPanel::OnConnectClick);
    schema.Operation("HideConnectPanel", &UIStartLevelPanel::HideConnectPanel);
    schema.Operation("ClickAdvicePanel", &UIStartLevelPanel::ClickAdvicePanel);
}

void UIStartLevelPanel::OnStarted() {
    // Time runs at normal speed from here on, whatever scale was set before.
    engine().time().timeScale = 1;
    if (levelText) levelText->text(LevelTitle(LevelManager::inst ? LevelManager::inst->selectLevel() : 0));
    // Comes before the bot's OnPlayClick, so that a carried-over booster is already among the
    // start items when the level starts.
    CheckUseBooster();
    // A bot test run starts every try without a tap.
    if (Match3::BotRunner::inst && Match3::BotRunner::inst->IsRunning()) OnPlayClick();
    if (BGData::SelectedLevelIsHard()) {
        SetHardSprites();
    } else {
        SetEasySprite();
    }
}

void UIStartLevelPanel::CheckUseBooster() {
    if (!ItemManager::inst) return;
    ItemManager& items = *ItemManager::inst;
    // Off means chosen: the toggle's handler adds the booster to the start items.
    switch (items.selectBooster) {
    case ItemType::Super:
        if (superToggle) superToggle->isOn(false);
        break;
    case ItemType::DoubleLine:
        if (doubleLineToggle) doubleLineToggle->isOn(false);
        break;
    case ItemType::DoubleBomb:
        if (doubleDombToggle) doubleDombToggle->isOn(false);
        break;
    default: break;
    }
    // Cleared after use, so a proposal counts for one panel only and the next one opens without
    // it.
    items.selectBooster = ItemType::None;
}

void UIStartLevelPanel::OnShow() {
    // Only the shared button lock is lifted. played_ is left alone, so a panel shown again after
    // play can be closed but not played a second time.
    disableBtn = false;
    // The booster tutorials, each once per player (the tutorial keeps the flag).
    tartlet::TutorUpGame* tutor = tartlet::TutorUpGame::inst.get();
    if (!tutor || !LevelManager::inst) return;
    // selectLevel() counts from 0, so the case for 13 is met on the fourteenth level.
    switch (LevelManager::inst->selectLevel()) {
    case kLineTutorLevel: tutor->ShowAddLine(); break;
    case kSuperTutorLevel: tutor->ShowAddSuper(); break;
    case kBombTutorLevel: tutor->ShowAddBomb(); break;
    default: break;
    }
}

void UIStartLevelPanel::OnPlayClick() {
    // Once per scene: a second start would build the goals twice and count two attempts.
    if (played_ || disableBtn) return;
    // Both flags are set before anything else runs, so a call that comes back here during Hide or
    // StartLevel returns at once.
    played_ = true;
    disableBtn = true;
    if (tartlet::TutorUpGame::inst) tartlet::TutorUpGame::inst->HideShowing();
    Hide();
    if (GameUI::current && GameUI::current->MainPanel) GameUI::current->MainPanel->ShowQueue();
    if (Level::current) Level::current->StartLevel();
}

void UIStartLevelPanel::OnCloseClick() {
    // The lock is shared with play: after a close, neither button acts until the next OnShow.
    if (disableBtn) return;
    disableBtn = true;
    if (tartlet::TutorUpGame::inst) tartlet::TutorUpGame::inst->HideShowing();
    Hide();
    SwitchScene(engine(), "Map");
}

void UIStartLevelPanel::OnConnectClick() {
    if (tartlet::SocialManager::inst) tartlet::SocialManager::inst->Login();
}

void UIStartLevelPanel::ClickAdvicePanel() {
    if (GameUI::current && GameUI::current->advicePanel) GameUI::current->advicePanel->Show();
}

void UIStartLevelPanel::SetHardSprites() {
    if (SelectBosterText) SelectBosterText->SetActive(false);
    if (HardLevelText) HardLevelText->SetActive(true);
    if (bgData) bgData->Apply(true, bg.get(), TitleImage.get());
}

void UIStartLevelPanel::SetEasySprite() {
    if (SelectBosterText) SelectBosterText->SetActive(true);
    if (HardLevelText) HardLevelText->SetActive(false);
    if (bgData) bgData->Apply(false, bg.get(), TitleImage.get());
}

TARTLET_COMPONENT(UIStartLevelPanel)
