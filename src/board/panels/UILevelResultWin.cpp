/*
 * Pays out a won level, plays the coin animation that illustrates the payout and then leaves the
 * scene. OnShow pays at once through Grant; the routines that follow only animate figures the save
 * already holds, so stopping them loses no coins. ShowEffectFly sets the pace: it waits, starts
 * the shower beside itself, waits again and calls LoadScene. The isLoading flag is shared by the
 * timed return, the close button and CancelReturn, and whichever comes first decides. Next, replay
 * and post presses are passed on to the summary panel.
 */
#include "board/panels/UILevelResultWin.h"

#include "board/effects/FxManager.h"
#include "board/panels/LevelTitle.h"
#include "board/ui/GameUI.h"
#include "board/ui/SceneSwitch.h"
#include "board/ui/UISammaryPanel.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/UIEffects.h"
#include "core/save/GameSave.h"
#include "core/sound/Sounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "online/Analitics.h"

namespace {

// Times in seconds. The shower takes 10 coins x 0.2 = 2.0, the same as the count-down of the
// reward, so the figure reaches zero about when the shower ends. The coin total starts 1.0 into
// the shower and counts for 1.8, ending at 2.8, inside the 3.5 that pass before the panel leaves.
constexpr float kRewardCountTime = 1.0f;
constexpr float kRewardCountDownTime = 2.0f;
constexpr float kTotalsDelay = 1.0f;
constexpr float kMoneyCountTime = 1.8f;
constexpr float kCoinFlightTime = 0.8f;
constexpr std::string_view kNullInShower = "In UILevelResultWin.ShowEffectFly() there is null";

// A missing manager or missing level data counts as a normal level, so the reward stays at the
// base.
bool SelectedLevelIsHard() {
    const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    return data && data->isHard;
}

}  // namespace

void UILevelResultWin::Describe(tartlet::Schema<UILevelResultWin>& schema) {
    DescribeBase(schema);
    schema.Field("totalMoneyText", &UILevelResultWin::totalMoneyText);
    schema.Field("levelText", &UILevelResultWin::levelText);
    schema.Field("levelMoneyText", &UILevelResultWin::levelMoneyText);
    schema.Field("TotalNumMoneyText", &UILevelResultWin::TotalNumMoneyText);
    schema.Field("TotalNumPremText", &UILevelResultWin::TotalNumPremText);
    schema.Field("money", &UILevelResultWin::money);
    schema.Field("moneyTarget", &UILevelResultWin::moneyTarget);
    schema.Field("flyMoney", &UILevelResultWin::flyMoney);
    schema.Field("textMoney", &UILevelResultWin::textMoney);
    schema.Field("buttons", &UILevelResultWin::buttons);
    schema.Field("star1", &UILevelResultWin::star1);
    schema.Field("star2", &UILevelResultWin::star2);
    schema.Field("star3", &UILevelResultWin::star3);
    schema.Operation("OnClickPostBtn", &UILevelResultWin::OnClickPostBtn);
    schema.Operation("OnClickCloseBtn", &UILevelResultWin::OnClickCloseBtn);
    schema.Operation("LoadScene", &UILevelResultWin::LoadScene);
    schema.Operation("OnNextClick", &UILevelResultWin::OnNextClick);
    schema.Operation("OnNextLevelClick", &UILevelResultWin::OnNextLevelClick);
}

void UILevelResultWin::OnShow() {
    UIBasePanel::OnShow();
    if (GameUI::current && GameUI::current->MainPanel) GameUI::current->MainPanel->object().SetActive(false);
    ShowStars();
    // Without a LevelManager index 0 is used, which LevelTitle shows as level 1.
    if (levelText) levelText->text(LevelTitle(LevelManager::inst ? LevelManager::inst->selectLevel() : 0));
    // The reward doubles on a hard level; the figure beside it always shows the base.
    reward_ = kBaseReward << (SelectedLevelIsHard() ? 1 : 0);
    if (levelMoneyText) levelMoneyText->text(std::to_string(kBaseReward));
    if (totalMoneyText) {
        // The counter starts from the number the label shows, so the label is reset before
        // counting up.
        totalMoneyText->text("0");
        FxCountMoney(totalMoneyText.get(), reward_, kRewardCountTime);
    }
    // Reads reward_, so it has to follow the calculation above. It pays once per showing.
    Grant();
    // Opens LoadScene again for this showing; an earlier showing or CancelReturn may have left it
    // shut.
    isLoading = false;
    StartRoutine(ShowEffectFly());
}

void UILevelResultWin::ShowStars() {
    Exp::Info::Statistic* stats = GameStatistic::inst();
    // Missing statistics light no star.
    const int stars = stats ? static_cast<int>(stats->GetStatValue("t_stars")) : 0;
    const tartlet::Ref<tartlet::Object>* marks[] = {&star1, &star2, &star3};
    for (int k = 0; k < 3; ++k) {
        // With two stars, k = 0 and k = 1 pass and star3 stays off.
        if (*marks[k]) (*marks[k])->SetActive(stars > k);
    }
}

void UILevelResultWin::Grant() {
    GameSave* save = GameSave::inst.get();
    if (!save) return;
    // The labels take the old totals before the save is credited, so that the later counts run
    // from old to new. With 120 coins and a hard level the label keeps 120 while the save already
    // holds 220, and TotalNumMoneyCount then runs the label from 120 to 220.
    if (TotalNumMoneyText) TotalNumMoneyText->text(std::to_string(save->numMoney()));
    if (TotalNumPremText) TotalNumPremText->text(std::to_string(save->numPrem()));
    save->numPrem(save->numPrem() + kPremReward);
    save->numMoney(save->numMoney() + reward_);
    tartlet::Analitics::Reward("levelComplited", "coins", reward_, save->currentLevel());
    tartlet::Analitics::CoinsReceived("levelComplited", "match3", reward_);
    if (Level::current) Level::current->curr1_received = reward_;
    GameStatistic::SendVar(StatID::CollectGolden, static_cast<float>(reward_));
    tartlet::Analitics::SendEvent("ResourceEventSource", {{"LevelWin", reward_}, {"coins", reward_}});
}

tartlet::Routine UILevelResultWin::ShowEffectFly() {
    co_await tartlet::Seconds(kShowerDelay);
    // Started and not awaited, so the return delay runs from the start of the shower and not from
    // its end.
    StartRoutine(StarCreateFx());
    co_await tartlet::Seconds(kReturnDelay);
    LoadScene();
}

tartlet::Routine UILevelResultWin::StarCreateFx() {
    if (buttons) {
        buttons->SetActive(false);
    } else {
        tartlet::Log::Warning("{}", kNullInShower);
    }
    if (totalMoneyText) FxCountMoney(totalMoneyText.get(), 0, kRewardCountDownTime);
    StartRoutine(TotalNumMoneyCount());
    StartRoutine(TotalNumPremCount());
    for (int coin = 0; coin < kFlyingCoins; ++coin) {
        MoneyCreateFx();
        if (Sounds* sounds = Sounds::inst()) sounds->Play("star_3");
        co_await tartlet::Seconds(kCoinInterval);
    }
    // Reached one interval after the last coin set off, because the wait in the loop follows each
    // coin, the last one included.
    if (textMoney) {
        textMoney->SetActive(false);
    } else {
        tartlet::Log::Warning("{}", kNullInShower);
    }
}

tartlet::Routine UILevelResultWin::TotalNumMoneyCount() {
    co_await tartlet::Seconds(kTotalsDelay);
    // Reads the save once the wait is over instead of adding reward_ to the old figure, so the
    // label ends on the real total even if it changed in between.
    if (GameSave::inst) FxCountMoney(TotalNumMoneyText.get(), GameSave::inst->numMoney(), kMoneyCountTime);
}

tartlet::Routine UILevelResultWin::TotalNumPremCount() {
    co_await tartlet::Seconds(kTotalsDelay);
    if (GameSave::inst) FxCountMoney(TotalNumPremText.get(), GameSave::inst->numPrem(), 0);
}

// Sends off one coin. flyMoney serves only as a template and is cloned for each flight. When a
// reference is missing the coin is skipped with a warning, so a whole shower then logs ten of them
// while its sounds and timing go on.
void UILevelResultWin::MoneyCreateFx() {
    if (!flyMoney || !moneyTarget || !money) {
        tartlet::Log::Warning("In UILevelResultWin.MoneyCreateFx() there is null");
        return;
    }
    tartlet::Object* coin = engine().Clone(*flyMoney, &object());
    if (!coin) return;
    if (Fx::FxManager::current) {
        // The director's coin path, from the reward to the counter, whose icon bumps as it lands.
        coin->position(moneyTarget->position());
        Fx::FxManager::MoneyFlyTo(*coin, *moneyTarget, *money);
        return;
    }
    // Without the effects director the coin flies by its own effect runner: from money to
    // moneyTarget in 0.8 s, easing in, with FxDestroy to remove the clone.
    coin->SetActive(true);
    coin->position(money->position());
    auto* runner = coin->GetComponent<Fx::EffectProc>();
    // The template may already carry a runner, which the clone then reuses.
    if (!runner) runner = coin->AddComponent<Fx::EffectProc>();
    auto flight = std::make_shared<Fx::FxMoveSpline>(coin, kCoinFlightTime);
    flight->from = money->position();
    flight->to = moneyTarget->position();
    flight->transitionFunction = Fx::Transitions::easeIn;
    runner->AddEffect(flight);
    runner->AddEffect(std::make_shared<Fx::FxDestroy>(coin, 0));
}

// The counter is attached to the label's own object. A null label is skipped, so callers may pass
// references that are not set.
void UILevelResultWin::FxCountMoney(tartlet::Text* label, int count, float seconds) {
    if (!label) return;
    auto counter = std::make_shared<Fx::UICounterFx>(*label, seconds, count);
    Fx::EffectProc::SendAddEffect(label->object(), counter);
}

namespace {
// Null when there is no game UI or it has no summary; the button handlers below then ignore the
// press.
UISammaryPanel* Summary() {
    return GameUI::current ? GameUI::current->SummaryPanel.get() : nullptr;
}
}  // namespace

void UILevelResultWin::OnNextClick() {
    if (UISammaryPanel* summary = Summary()) summary->OnNextClick();
}

void UILevelResultWin::OnNextLevelClick() {
    if (UISammaryPanel* summary = Summary()) summary->OnNextLevelClick();
}

void UILevelResultLose::OnReplayClick() {
    if (UISammaryPanel* summary = Summary()) summary->OnReplayClick();
}

void UILevelResultLose::OnCloseClick() {
    if (UISammaryPanel* summary = Summary()) summary->OnCloseClick();
}

void UILevelResultWin::OnClickPostBtn() {
    if (GameUI::current && GameUI::current->SummaryPanel) GameUI::current->SummaryPanel->PostToFeed();
}

void UILevelResultWin::OnClickCloseBtn() {
    // Ends the timed return before leaving, so it cannot fire after the press. The reward was
    // already paid in OnShow, so closing early cuts only the animation.
    StopAllRoutines();
    LoadScene();
}

void UILevelResultWin::CancelReturn() {
    StopAllRoutines();
    // Stopping the routines is not enough: a press on the close button would still load a scene,
    // so LoadScene is shut as well until the next showing.
    isLoading = true;
}

void UILevelResultWin::LoadScene() {
    // The first caller wins; a second call during the same showing cannot switch scenes again.
    if (isLoading) return;
    isLoading = true;
    std::string scene = "Map";
    // Right after the first level is won, the second starts at once.
    if (GameSave::inst && GameSave::inst->currentLevel() == 1) {
        // Levels are indexed from 0, so 1 selects the second level. The selection is made before
        // the scene switch, so that the game scene starts with it.
        if (LevelManager::inst) LevelManager::inst->selectLevel(1);
        scene = "Game";
    }
    SwitchScene(engine(), scene);
}

void UILevelResultLose::Describe(tartlet::Schema<UILevelResultLose>& schema) {
    DescribeBase(schema);
    schema.Field("levelText", &UILevelResultLose::levelText);
    schema.Operation("OnReplayClick", &UILevelResultLose::OnReplayClick);
    schema.Operation("OnCloseClick", &UILevelResultLose::OnCloseClick);
}

void UILevelResultLose::OnShow() {
    UIBasePanel::OnShow();
    if (levelText) levelText->text(LevelTitle(LevelManager::inst ? LevelManager::inst->selectLevel() : 0));
}

TARTLET_COMPONENT(UILevelResultWin)
TARTLET_COMPONENT(UILevelResultLose)
