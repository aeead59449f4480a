#pragma once
// The root of the map screen. While it is enabled it is published as `current`, and every other
// part of the map (and the online layer while the map is loaded) reaches the map's panels as its
// fields. It prepares the screen when it starts (statistics, the out-of-lives notice after a
// replay without lives, the tutorial) and starts levels: the level buttons only select one, the
// play button calls StartLevel, which checks lives and the catalogue and switches to "Game".
//
// Panels whose own classes come with later parts of the meta-game are held as plain panels here.

#include "core/panels/UIGenericModalPanel.h"
#include "core/panels/UINotificationPanel.h"
#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class PageControls;
class UIBasePanel;
class UIGenericModalPanel;
class UIGetMoreLivesExtendPanel;
class UIGetMoreLivesPanel;
class UIGotFreeLifePanel;
class UIGotRewardPanel;
class UIIndicatorsPanel;
class UIMainPanel;
class UIMessagePanel;
class UINotificationPanel;
class UIRewardAnimator;
class UIRewardVideoPanel;

class UIMap : public Component {
public:
    static void Describe(Schema<UIMap>& schema);

    static inline Ref<UIMap> current;
    /// Set by the level summary after a replay asked without lives; the next map start shows the
    /// out-of-lives panel once.
    static inline bool canShowNoLives = false;
    /// The scene switched to when a level starts.
    static constexpr const char* kLevelScene = "Game";

    bool Loading() const { return loading; }
    void Loading(bool value) { loading = value; }

    void SelectLevel(int index);
    /// The saved current level, unless a level is already loading.
    void StartLevel();
    void StartLevel(int level);
    void GotReward(bool life);
    void CheckStore();
    void OpenSettings();
    void OnGetMoreLifesClick();
    /// Developer button: 1000 coins.
    void OnMoneyPlusBtnClick();
    void PlaySfxBtnClick();
    void PlayBayCrystalSfx();
    void PlayWindowClose();
    void PlayWindowOpen();
    void GetGift() {}
    void ShowDailyBonus();
    /// Opens the shop page, recording where it was opened from.
    void OpenShop(const std::string& sourceId);

    bool loading = false;
    /// The studio's other game, opened by the no-more-levels notice.
    std::string storeLink;

    Ref<UIRewardAnimator> rewardAnimator;
    Ref<UIBasePanel> goToShopPanel, writeDescriptionPanel, ratePanel, crownPanel, ratingPanel;
    Ref<UIBasePanel> moneyPanel, lifesPanel, livePanel, socialConnectPanel, noMoreLivesPanel, noMoneyPanel;
    Ref<UIBasePanel> uISocialFriendsPanel, settingsPanel, settingsPanelVk;
    Ref<UIGenericModalPanel> modalPanel;
    Ref<UINotificationPanel> notificationPanel;
    Ref<UIRewardVideoPanel> rewardVideoPanel;
    Ref<UIGetMoreLivesPanel> moreLifesPanel;
    Ref<UIGetMoreLivesExtendPanel> moreLifesExtendPanel;
    Ref<UIGotRewardPanel> yourRewardPanel;
    Ref<UIBasePanel> noMoreLevels;
    Ref<UIMainPanel> mainPanel;
    Ref<UIBasePanel> dailyBonusPanel;
    Ref<UIGotFreeLifePanel> gotFreeLife;
    Ref<UIMessagePanel> messagePanel;
    Ref<UIBasePanel> roomEditorPanel, questpanel, sleepPanel, dailyPanel;
    Ref<UIIndicatorsPanel> indicatorsPanel;
    Ref<UIBasePanel> levelRewardPanel, UIGroupsPanel, UIGroupInfoPanel, UIEnterNamePanel;
    /// The scene field "UIGetMoreLivesPanel": the refill offer that the out-of-lives panel opens.
    Ref<UIGetMoreLivesPanel> getMoreLivesPanel;
    Ref<UIBasePanel> UIFlagPanel, UIStarTournament, UIEditGroupPanel, UIStarTournamentDescription;
    Ref<PageControls> pageControls;
    Ref<UIBasePanel> UIUpdatePanel;
    /// Where the shop page was last opened from ("down_bar", "up_bar", "get_more_lives" ...).
    std::string shopSource = "none";

protected:
    void OnEnabled() override { current = this; }
    void OnDisabled() override {
        if (current.get() == this) current.reset();
    }
    void OnStarted() override;
};

}  // namespace tartlet
