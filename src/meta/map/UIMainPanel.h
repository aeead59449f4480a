#pragma once
// The home panel of the map: the page behind the home tab with its badges (achievements, quests,
// shop) and the pet's two toggles (voice repeat and ball game, never on together). On start it
// counts the visit for the quests, remembers the level for the shop and settles the badges.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class Image;
class Text;

class UIMainPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIMainPanel>& schema);

    static constexpr float kTaskBadgeDelay = 0.1f;  // seconds

    void AchievmentNotificationCalc();
    void TaskNotificationCalc();
    void ShopNotificationCalc();
    void ResetShopNotification();
    void ResetTaskNotification();
    void OnClickRepeat();
    void OnKlckBallGame();

    Ref<Object> rewardBtn, arrow, socialCristallButton;
    Ref<Object> notificationAchivement, notificationTask, notificationShop;
    Ref<Text> notificationAchivementText, notificationTaskText, notificationShopText;
    Ref<Image> repeatCheker, ballChecker;

protected:
    void OnStarted() override;

private:
    void StopBallGame();
    void StopRepeat();
};

}  // namespace tartlet
