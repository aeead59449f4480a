/*
 * Experience is the one value changed directly; level, reward and bar bounds are derived from it
 * by CalculateCurrentLevel. AddExperience and TestExp set the experience, recompute, and raise
 * OnChangeExp last, so listeners read values that already agree. lastLevel_ remembers the level of
 * the previous computation and decides whether a change is announced.
 */
#include "pet/needs/OssikLevelManager.h"

#include "engine/data/Readers.h"

#include "core/panels/UIBasePanel.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "meta/map/UIMap.h"

#include <algorithm>
#include <string>

namespace tartlet {

void OssikLevelManager::LevelItem::Describe(Schema<LevelItem>& schema) {
    schema.Field("Exp", &LevelItem::Exp).Required();
    schema.Field("crystall", &LevelItem::crystall);
}

void OssikLevelManager::Describe(Schema<OssikLevelManager>& schema) {
    schema.Field("OssikLevelExp", &OssikLevelManager::OssikLevelExp).Required();
    schema.Operation("TestExp", &OssikLevelManager::TestExp);
}

void OssikLevelManager::OnCreated() {
    if (inst) return;
    inst = this;
    engine().sceneLoaded.Add(this, &OssikLevelManager::OnSceneLoaded);
    listening_ = true;
}

void OssikLevelManager::OnDestroyed() {
    // Only the instance that subscribed has listening_ set, so a duplicate removes nothing.
    if (listening_) engine().sceneLoaded.Remove(this, &OssikLevelManager::OnSceneLoaded);
    listening_ = false;
}

void OssikLevelManager::AddExperience(int Exp) {
    const int gained = curOssikExp_ + Exp;
    // With a top of 250, 200 + 300 is stored as 250, and a loss stops at 0. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp requires.
    if (gained != curOssikExp_) curOssikExp_ = std::clamp(gained, 0, std::max(0, TopExp()));
    CalculateCurrentLevel(true);
    OnChangeExp.Raise();
}

void OssikLevelManager::TestExp() {
    curOssikExp_ = 0;
    CalculateCurrentLevel(true);
    Log::Info("curExp = {} Level ={} minExp = {} maxExp = {}", curOssikExp_, curLevel_, minCurExp_, maxCurExp_);
    OnChangeExp.Raise();
}

// With rows 0, 100 and 250, experience 0 gives level 1, 100 gives level 2 because the comparison
// is strict, and 250 gives level 3.
void OssikLevelManager::CalculateCurrentLevel(bool reward) {
    const int rows = static_cast<int>(OssikLevelExp.size());
    if (rows == 0) return;
    // The top is handled apart: no row exceeds it, so the loop would leave the old level standing.
    if (curOssikExp_ == TopExp()) {
        curLevel_ = rows;
        cerReward_ = 0;
    } else {
        for (int i = 0; i < rows; ++i) {
            if (OssikLevelExp[i].Exp > curOssikExp_) {
                curLevel_ = i;
                cerReward_ = OssikLevelExp[i].crystall;
                break;
            }
        }
    }
    // lastLevel_ starts at 0, so a first result of level 1 already counts as a change and sends
    // the statistic.
    if (curLevel_ != lastLevel_) {
        lastLevel_ = curLevel_;
        if (reward) ShowReward();
        GameStatistic::SendVar(StatID::CharacterLevel, static_cast<float>(curLevel_));
    }
    // A table whose first row is above 0 gives level 0; its bar then runs from 0 to that row.
    const int top = std::min(curLevel_, rows - 1);
    // With rows 0, 100 and 250, level 2 runs from 100 to 250; level 3 keeps those bounds, so the
    // bar stays full.
    maxCurExp_ = OssikLevelExp[top].Exp;
    minCurExp_ =
        curLevel_ >= rows ? OssikLevelExp[std::max(0, rows - 2)].Exp : (top > 0 ? OssikLevelExp[top - 1].Exp : 0);
}

void OssikLevelManager::ShowReward() const {
    // The popup only tells the reward: nothing is stored, so crediting would pay again every run.
    Log::Warning("Кристалов в игре нет");
    if (!UIMap::current || !UIMap::current->levelRewardPanel) return;
    auto& panel = *UIMap::current->levelRewardPanel;
    panel.Show();
    panel.object().SendMessage("Init", Value(std::to_string(cerReward_)));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::OssikLevelManager, "OssikLevelManager")
