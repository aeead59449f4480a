/*
 * Moves the level bar by interpolating between two stored ends: RefreshLevel sets minimum, maximum
 * and the clock t, and OnFrame turns them into a fill. On a level-up the real target waits in temp
 * while the bar runs to 1, and OnFrame then starts the second run. ShowLabels records the level it
 * displays in shownLevel_, which RefreshLevel compares with the manager's level to notice a
 * level-up.
 */
#include "pet/screens/UILevel.h"

#include "engine/data/Readers.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/needs/OssikLevelManager.h"

#include <algorithm>
#include <string>

namespace tartlet {

void UILevel::Describe(Schema<UILevel>& schema) {
    schema.Field("lineLevel", &UILevel::lineLevel);
    schema.Field("level", &UILevel::level);
    schema.Field("levelReward", &UILevel::levelReward);
    schema.Operation("RefreshLevel", &UILevel::RefreshLevel);
    schema.Operation("AddExp", &UILevel::AddExp);
}

void UILevel::OnEnabled() {
    if (OssikLevelManager::inst && !subscribed_) {
        OssikLevelManager::inst->OnChangeExp.Add(this, &UILevel::RefreshLevel);
        subscribed_ = true;
    }
    // Gains made while the bar was hidden show when it comes back.
    if (isStarted()) RefreshLevel();
}

void UILevel::OnDisabled() {
    if (subscribed_ && OssikLevelManager::inst)
        OssikLevelManager::inst->OnChangeExp.Remove(this, &UILevel::RefreshLevel);
    subscribed_ = false;
}

void UILevel::OnStarted() {
    RefreshLevel();
    ShowLabels();
    levelUpPending_ = false;
    // With both ends equal the fill stands at the current progress whatever t is, so the first
    // display does not animate.
    minimum = maximum = Progress();
}

float UILevel::Progress() const {
    // a map started without the run's managers (a friend's map opened directly) shows an empty bar
    if (!OssikLevelManager::inst) return 0;
    const auto& manager = *OssikLevelManager::inst;
    const int span = manager.maxCurExp() - manager.minCurExp();
    // A level whose bounds coincide counts as full, which also avoids dividing by zero. Otherwise
    // bounds of 100 and 300 with 150 experience give 50 / 200 = 0.25.
    if (span <= 0) return 1;
    return static_cast<float>(manager.curOssikExp() - manager.minCurExp()) / static_cast<float>(span);
}

void UILevel::RefreshLevel() {
    if (!OssikLevelManager::inst || !lineLevel) return;
    minimum = lineLevel->fillAmount();
    maximum = Progress();
    t = 0;
    // A shownLevel_ of -1 means no level was shown yet, so no level-up is staged. Going from a
    // fill of 0.8 to 0.25 in the next level, the runs are 0.8 to 1, then 0 to 0.25.
    if (shownLevel_ >= 0 && OssikLevelManager::inst->curLevel() != shownLevel_) {
        levelUpPending_ = true;
        temp = maximum;
        maximum = 1;
    }
}

void UILevel::ShowLabels() {
    if (!OssikLevelManager::inst) return;
    shownLevel_ = OssikLevelManager::inst->curLevel();
    if (level) level->text(std::to_string(shownLevel_));
    if (levelReward) levelReward->text(std::to_string(OssikLevelManager::inst->cerReward()));
}

void UILevel::OnFrame() {
    if (!OssikLevelManager::inst || !lineLevel) return;
    const auto& manager = *OssikLevelManager::inst;
    const bool atTop = manager.curOssikExp() == manager.maxCurExp();
    // This reads the fill set by the previous frame, so the bar is left full for a frame before it
    // restarts from empty.
    if (levelUpPending_ && lineLevel->fillAmount() >= 1.0f) {
        levelUpPending_ = false;
        minimum = 0;
        maximum = temp;
        t = 0;
        ShowLabels();
    }
    if (atTop) ShowLabels();
    lineLevel->fillAmount(minimum + (maximum - minimum) * std::clamp(t / kRunSeconds, 0.0f, 1.0f));
    t += engine().time().deltaTime;
}

void UILevel::AddExp() {
    if (OssikLevelManager::inst) OssikLevelManager::inst->AddExperience(kTestExp);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UILevel, "UILevel")
