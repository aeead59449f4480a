#pragma once
// The pet's experience and level. The level comes from a designer table: row i holds the
// experience at which level i ends and the reward shown on reaching it; the first row is 0, so the
// pet starts at level 1, and experience stops at the last row, which is the top level. A gain that
// reaches a new level opens the map's level-reward popup (when a map is loaded; it credits nothing)
// and sends the CharacterLevel statistic; a scene load recomputes the level without a popup.
//
// The first instance is `inst`, on the kept root of the start-up scene. The feeding screen, the
// care buttons and the timed run call AddExperience; the level bar listens to OnChangeExp.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace tartlet {

class Scene;

class OssikLevelManager : public Component {
public:
    struct LevelItem {
        int Exp = 0;
        int crystall = 0;
        static void Describe(Schema<LevelItem>& schema);
    };

    static void Describe(Schema<OssikLevelManager>& schema);

    static inline Ref<OssikLevelManager> inst;

    void AddExperience(int Exp);
    /// Designer aid: back to experience 0, logged.
    void TestExp();
    /// The level, its reward and the bar bounds from the experience; `reward` opens the popup on a
    /// level change.
    void CalculateCurrentLevel(bool reward);

    int curOssikExp() const { return curOssikExp_; }
    int curLevel() const { return curLevel_; }
    int cerReward() const { return cerReward_; }
    int minCurExp() const { return minCurExp_; }
    int maxCurExp() const { return maxCurExp_; }
    int lastLevel() const { return lastLevel_; }
    /// The top of the table: experience of its last row.
    int TopExp() const { return OssikLevelExp.empty() ? 0 : OssikLevelExp.back().Exp; }

    std::vector<LevelItem> OssikLevelExp;
    /// Raised after every gain, also one that changed nothing.
    Event<> OnChangeExp;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded(Scene& scene) { CalculateCurrentLevel(false); }
    void ShowReward() const;

    int curOssikExp_ = 0;
    int curLevel_ = 0;
    int cerReward_ = 0;
    int minCurExp_ = 0;
    int maxCurExp_ = 0;
    int lastLevel_ = 0;
    bool listening_ = false;
};

}  // namespace tartlet
