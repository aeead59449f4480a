#include "board/ui/GameUI.h"

#include "board/hud/Applause.h"
#include "board/hud/UIRequirementBar.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "board/panels/UIOutStepsPanel.h"
#include "board/panels/UIPausePanel.h"
#include "board/panels/UIStartLevelPanel.h"
#include "board/ui/UISammaryPanel.h"
#include "core/panels/UIBasePanel.h"
#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "core/sound/Sounds.h"
#include "engine/core/Engine.h"
#include "match3/boosters/ItemManager.h"
#include "match3/end/Match3EndGame.h"
#include "match3/level/Level.h"
#include "meta/knitting/KnittingController.h"
#include "online/Analitics.h"
#include "online/SocialManager.h"
#include "platform/Preferences.h"

#include <array>
#include <string_view>

namespace {

/// A progress (0-based current level) that is reported once, under its preference key.
struct Milestone {
    int level;
    std::string_view key;
    void (*report)();
};

// The key of the tenth level goes with the end of the tutorial, not with a level-10 report.
constexpr std::array<Milestone, 6> kMilestones{{
    {0, "LevelAchieved1", &tartlet::Analitics::LevelAchieved1},
    {9, "LevelAchieved10", &tartlet::Analitics::CompleteTutorial},
    {19, "LevelAchieved20", &tartlet::Analitics::LevelAchieved20},
    {49, "LevelAchieved50", &tartlet::Analitics::LevelAchieved50},
    {99, "LevelAchieved100", &tartlet::Analitics::LevelAchieved100},
    {199, "LevelAchieved200", &tartlet::Analitics::LevelAchieved200},
}};

/// Progress below this starts the level without the start panel.
constexpr int kFirstLevelWithStartPanel = 2;

}  // namespace

void GameUI::Describe(tartlet::Schema<GameUI>& schema) {
    schema.Field("SkipPanel", &GameUI::SkipPanel);
    schema.Field("ApplausePanel", &GameUI::ApplausePanel);
    schema.Field("SummaryPanel", &GameUI::SummaryPanel);
    schema.Field("OutStepsPanel", &GameUI::OutStepsPanel);
    schema.Field("PausePanel", &GameUI::PausePanel);
    schema.Field("LosLifePanel", &GameUI::LosLifePanel);
    schema.Field("RequirementBar", &GameUI::RequirementBar);
    schema.Field("StartLevelPanel", &GameUI::StartLevelPanel);
    schema.Field("PowerUpBuyPanel", &GameUI::PowerUpBuyPanel);
    schema.Field("settingsPanel", &GameUI::settingsPanel);
    schema.Field("settingsPanelVk", &GameUI::settingsPanelVk);
    schema.Field("advicePanel", &GameUI::advicePanel);
    schema.Field("knitRewarPanel", &GameUI::knitRewarPanel);
    schema.Field("bonusDescription", &GameUI::bonusDescription);
    schema.Field("notificationPanel", &GameUI::notificationPanel);
    schema.Field("fxContainer", &GameUI::fxContainer);
    schema.Field("MainPanel", &GameUI::MainPanel);
    schema.Operation("ShowStart", &GameUI::ShowStart);
    schema.Operation("OnEndGame", &GameUI::OnEndGame);
    schema.Operation("OnClickPausa", &GameUI::OnClickPausa);
    schema.Operation("PlaySfxBtnClick", &GameUI::PlaySfxBtnClick);
    schema.Operation("OpenSettings", &GameUI::OpenSettings);
}

void GameUI::OnStarted() {
    // Boosters chosen for an earlier level (closed, or left before they landed) must not be
    // spent on this one: the start panel shows them as not chosen.
    if (ItemManager::inst) ItemManager::inst->startItems.clear();
    if (MainPanel) MainPanel->visible(false);
    // The board, and with it the end of the level, exists once the level has started.
    if (Level::current) Level::current->OnLevelStarted.Add([this] { JoinEndGame(); }, this);
    JoinEndGame();
    Invoke("ShowStart", kShowStartDelay);
}

void GameUI::JoinEndGame() {
    Match3::Match3EndGame* end = Match3::Match3EndGame::inst.get();
    if (!end || endGame_.get() == end) return;
    endGame_ = end;
    end->OnHandOver.Add([this] { OnEndGame(); }, this);
    end->OnWinPopUp.Add(
        [](bool shown) {
            if (!UIWinPopUp::inst) return;
            if (shown) {
                UIWinPopUp::inst->Show();
            } else {
                UIWinPopUp::inst->Hide();
            }
        },
        this);
    end->OnSkipOffer.Add([this](bool shown) { OnSkipOffer(shown); }, this);
    end->OnGoalsDone.Add([this] { OnGoalsDone(); }, this);
    end->autoSkip = [self = tartlet::Ref<GameUI>(this)] {
        if (self) self->AutoSkip();
    };
}

void GameUI::OnSkipOffer(bool shown) {
    if (!SkipPanel) return;
    if (!shown) {
        SkipPanel->Hide();
        return;
    }
    SkipPanel->SetAction([] {
        if (Match3::Match3EndGame::inst) Match3::Match3EndGame::inst->Skip();
    });
    SkipPanel->Show();
}

void GameUI::AutoSkip() {
    if (SkipPanel && SkipPanel->current() == SkipPanel.get()) {
        SkipPanel->OnClicked();
        return;
    }
    // The skip panel is not up (waiting behind another panel): the sequence must end all the
    // same, since nothing else bounds a board whose bonus pieces never all fire.
    if (SkipPanel) SkipPanel->Hide();
    if (Match3::Match3EndGame::inst) Match3::Match3EndGame::inst->Skip();
}

void GameUI::OnGoalsDone() {
    if (UIGameMenuPopUp::inst) UIGameMenuPopUp::inst->DisableButton();
    if (LosLifePanel && LosLifePanel->visible()) LosLifePanel->Hide();
}

void GameUI::ShowStart() {
    ReportMilestones();
    const int progress = GameSave::inst ? GameSave::inst->currentLevel() : 0;
    if (!StartLevelPanel) return;
    if (progress >= kFirstLevelWithStartPanel) {
        StartLevelPanel->Show();
    } else {
        StartLevelPanel->OnPlayClick();
    }
}

void GameUI::ReportMilestones() {
    if (!GameSave::inst) return;
    auto* prefs = engine().Service<tartlet::Preferences>();
    if (!prefs) return;
    const int progress = GameSave::inst->currentLevel();
    for (const Milestone& milestone : kMilestones) {
        if (milestone.level != progress || prefs->GetInt(milestone.key, 0) != 0) continue;
        milestone.report();
        prefs->SetInt(milestone.key, 1);
        break;
    }
}

void GameUI::OnEndGame() {
    // The summary settles once per scene; an end reported after it began changes nothing.
    if (SummaryPanel && SummaryPanel->settling()) return;
    Level* level = Level::current.get();
    if (level && !level->isTimeMainReq() && level->isOutSteps() && !level->isCompleteAllReq()) {
        if (OutStepsPanel) OutStepsPanel->Show();
        return;
    }
    // A counted level end knits a step; a reward due now shows before the summary.
    tartlet::KnittingController* knitting = tartlet::KnittingController::inst.get();
    if (std::optional<tartlet::KnitReward> reward = knitting ? knitting->LevelCompleted() : std::nullopt) {
        if (auto* panel = dynamic_cast<tartlet::UIKnitRewardPanel*>(knitRewarPanel.get())) {
            panel->ShowPanel(*reward);
            StartRoutine(ShowKnitReward(knitRewarPanel));
            return;
        }
        // A scene without the gift panel goes straight on to the result; the gift is granted already.
    }
    if (SummaryPanel) SummaryPanel->ShowPanel();
}

tartlet::Routine GameUI::ShowKnitReward(tartlet::Ref<tartlet::UIBasePanel> rewardPanel) {
    // The panel clears the stage and shows itself (UIKnitRewardPanel::ShowPanel); the time runs from then.
    co_await tartlet::Seconds(kKnitRewardTime);
    if (rewardPanel) rewardPanel->Hide();
    if (SummaryPanel) SummaryPanel->ShowPanel();
}

void GameUI::OnClickPausa() {
    if (PausePanel) PausePanel->Show();
}

void GameUI::PlaySfxBtnClick() {
    if (Sounds* sounds = Sounds::inst()) sounds->ButtonClick();
}

void GameUI::OpenSettings() {
    using Social = tartlet::SocialManager::SocialType;
    const Social network = tartlet::SocialManager::inst ? tartlet::SocialManager::inst->social : Social::none;
    tartlet::UIBasePanel* panel =
        (network == Social::vk || network == Social::fb) ? settingsPanelVk.get() : settingsPanel.get();
    if (panel) panel->ShowNext();
}

TARTLET_COMPONENT(GameUI)
