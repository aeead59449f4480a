#pragma once
// The knitting track: once started (a scene button's CallStart), every counted level end moves it
// one step on; reaching a reward's step grants its hours of unlimited lives at once, and the last
// reward ends the track. The progress and the on/off state are device preferences ("KnitProgres",
// "KnitActive" 1 = running), mirrored in statics that every scene's controller shares.
//
// The level screens count a level end with LevelCompleted and, when it returns a reward, show the
// reward popup before the summary. UIKnitProgress lays out the steps with their gifts.

#include "core/panels/UIBasePanel.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

class Match3Text;

namespace tartlet {

class Text;

struct KnitReward {
    enum class KnitRewardTypes { InfiniteLives };

    int GrantedAt = 0;
    KnitRewardTypes Reward = KnitRewardTypes::InfiniteLives;
    int Count = 1;  // hours

    static void Describe(Schema<KnitReward>& schema);
    /// "InfiniteLives x2".
    std::string Label() const;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::KnitReward::KnitRewardTypes, "InfiniteLives");

namespace tartlet {

/// The reward table, a data asset: ascending by GrantedAt; the last entry's step is the track's length.
struct KnitRewards {
    using KnitRewardTypes = KnitReward::KnitRewardTypes;

    std::vector<KnitReward> Rewards;

    static void Describe(Schema<KnitRewards>& schema);
};

class KnittingController : public Component {
public:
    static void Describe(Schema<KnittingController>& schema);

    static inline Ref<KnittingController> inst;
    static inline bool KnitActive = false;
    static inline int KnitProgres = 0;

    void LoadProgress();
    static void SaveProgress();
    static void StartKnit();
    static void EndKnit();
    void CallStart() { StartKnit(); }
    void CallEnd() { EndKnit(); }
    void CallSave() { SaveProgress(); }
    void DropUnlimitedLifes();

    /// One counted level end: the reward granted at the new step, if any.
    std::optional<KnitReward> LevelCompleted();
    void UnlockReward(const KnitReward& reward);

    /// The table's entries; none without a table.
    const std::vector<KnitReward>& rewards() const;

    AssetRef<KnitRewards> Rewards;
    Event<const KnitReward&> OnUnlockedReward;

protected:
    void OnCreated() override {
        inst = this;
        LoadProgress();
    }
    void OnDestroyed() override {
        if (inst.get() == this) inst.reset();
    }
};

class UIKnitProgress : public Component {
public:
    static void Describe(Schema<UIKnitProgress>& schema);
    static constexpr float kDoneAlpha = 0.25f;

    std::string RiceTemplate;

protected:
    void OnStarted() override;
};

class UIKnitRewardPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIKnitRewardPanel>& schema);
    static constexpr float kShowDelay = 0.5f;

    /// Clears the level's stage and shows the panel kShowDelay later (the level screen hub calls it).
    void ShowPanel(const KnitReward& reward);
    /// The reward the next showing names.
    void reward(const KnitReward& value) { reward_ = value; }
    void _ShowPanel() { ShowQueue(); }

    Ref<Text> text;
    /// The level's board line, closed when the gift shows; the scene's own when unset.
    Ref<Match3Text> match3text;

protected:
    void OnShow() override;

private:
    KnitReward reward_;
};

}  // namespace tartlet
