/*
 * Handles pausing, leaving and the skip tap at the end of a level. LeaveLevel is the way out
 * shared by the pause panel and the in-level menu, and it hands the caller's two functions to the
 * confirmation. There OK runs callback, while OnHide runs cancelled when the panel closed in
 * another way; accepted_ tells the two apart. Callers block their own leave button before the call
 * and depend on cancelled to release it.
 */
#include "board/panels/UIPausePanel.h"

#include "board/panels/BGData.h"
#include "board/ui/GameUI.h"
#include "board/ui/SceneSwitch.h"
#include "board/ui/UISammaryPanel.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "match3/hint/Match3Text.h"
#include "match3/level/Level.h"

void LeaveLevel(tartlet::Component& from, std::function<void()> exitMap, std::function<void()> rearm) {
    Exp::Info::Statistic* stats = GameStatistic::inst();
    // Missing statistics count as no move made, which leads straight to the map.
    const bool moved = stats && stats->GetStatValue("t_steps") > 0;
    UILoseLifePanel* confirm = GameUI::current ? GameUI::current->LosLifePanel.get() : nullptr;
    if (moved && confirm) {
        // Both functions are stored before the panel shows; ShowConfirm would set only the first
        // of them.
        confirm->callback = std::move(exitMap);
        confirm->cancelled = std::move(rearm);
        confirm->Show();
        return;
    }
    // Also taken after a move when there is no confirmation panel. Neither exitMap nor rearm runs
    // on this route, so the caller's button stays blocked while the scene changes.
    SwitchScene(from.engine(), "Map");
    from.object().SetActive(false);
}

void UIPausePanel::Describe(tartlet::Schema<UIPausePanel>& schema) {
    DescribeBase(schema);
    schema.Operation("OnResumeClick", &UIPausePanel::OnResumeClick);
    schema.Operation("OnClickOptions", &UIPausePanel::OnClickOptions);
    schema.Operation("OnClickExitBtn", &UIPausePanel::OnClickExitBtn);
    schema.Operation("ExitMap", &UIPausePanel::ExitMap);
}

void UIPausePanel::OnShow() {
    disableBtn = false;
    // OnResumeClick tests the same condition, so each way of pausing is undone by its counterpart;
    // change the two together. Without a level the engine's time scale is stopped instead.
    if (Level::current) {
        Level::current->Pause(true);
    } else {
        engine().time().timeScale = 0;
    }
    if (Match3Text* text = Match3Text::inst.get()) text->Close();
}

void UIPausePanel::OnResumeClick() {
    if (Level::current) {
        Level::current->Pause(false);
    } else {
        engine().time().timeScale = 1;
    }
    Hide();
}

void UIPausePanel::OnClickOptions() {
    if (GameUI::current && GameUI::current->settingsPanel) GameUI::current->settingsPanel->ShowNext();
}

void UIPausePanel::OnClickExitBtn() {
    if (disableBtn) return;
    disableBtn = true;
    // The answer comes only when the player closes the confirmation, so the callbacks check this
    // handle before using the panel.
    tartlet::Ref<UIPausePanel> self(this);
    LeaveLevel(
        *this,
        [self] {
            if (self) self->ExitMap();
        },
        [self] {
            if (self) self->disableBtn = false;
        });
}

void UIPausePanel::ExitMap() {
    if (GameSave::inst) GameSave::inst->root()->levelStat.Quit();
    ClearQueue();
    Hide();
    if (GameUI::current && GameUI::current->SummaryPanel) GameUI::current->SummaryPanel->ShowPanel();
}

void UILoseLifePanel::Describe(tartlet::Schema<UILoseLifePanel>& schema) {
    DescribeBase(schema);
    schema.Field("CrownWarning", &UILoseLifePanel::CrownWarning);
    schema.Field("bg", &UILoseLifePanel::bg);
    schema.Field("TitleImage", &UILoseLifePanel::TitleImage);
    schema.Field("bgData", &UILoseLifePanel::bgData);
    schema.Operation("OnOkClick", &UILoseLifePanel::OnOkClick);
    schema.Operation("OnCancelClick", &UILoseLifePanel::OnCancelClick);
}

void UILoseLifePanel::ShowConfirm(std::function<void()> action) {
    callback = std::move(action);
    Show();
}

void UILoseLifePanel::OnShow() {
    if (bgData) bgData->Apply(BGData::SelectedLevelIsHard(), bg.get(), TitleImage.get());
    // Unlike the out-of-moves offer, warn only when the streak holds a crown.
    if (CrownWarning)
        CrownWarning->SetActive(GameSave::inst && GameSave::inst->isCrownActive() &&
                                GameSave::inst->crownCurrent() > 0);
    disableBtn = false;
    accepted_ = false;
    UIBasePanel::OnShow();
}

void UILoseLifePanel::OnOkClick() {
    if (disableBtn) return;
    disableBtn = true;
    // Must be set before Hide, because OnHide reads it; otherwise accepting would also re-arm the
    // leave button.
    accepted_ = true;
    Hide();
    // Runs a copy, so the action may replace callback while it executes.
    if (auto action = callback) action();
}

void UILoseLifePanel::OnCancelClick() {
    if (disableBtn) return;
    disableBtn = true;
    Hide();
}

void UILoseLifePanel::OnHide() {
    // Closed without OK (cancel, the close button, the back key): the leave button acts again.
    if (!accepted_ && cancelled) cancelled();
    // Dropped at each closing, so that a later ShowConfirm, which sets no cancel function, does
    // not call an old one.
    cancelled = nullptr;
}

void UISkipPanel::Describe(tartlet::Schema<UISkipPanel>& schema) {
    DescribeBase(schema);
    schema.Operation("OnClicked", &UISkipPanel::OnClicked);
}

void UISkipPanel::OnClicked() {
    // Accepts one tap per showing, and only while this is the framework's current panel.
    if (isSkipped || current() != this) return;
    if (auto action = clickedAction) action();
    // Set after the action, so IsSkipped still answers false while the action runs.
    isSkipped = true;
    Hide();
}

TARTLET_COMPONENT(UIPausePanel)
TARTLET_COMPONENT(UILoseLifePanel)
TARTLET_COMPONENT(UISkipPanel)
