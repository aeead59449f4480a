#pragma once
// The home panel of the map: the page behind the home tab with its badges (achievements, quests,
// shop) and the pet's two toggles (voice repeat and ball game, never on together). On start it
// counts the visit for the quests, remembers the level for the shop and settles the badges.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Image;
class Text;
class UIVoiceRecord;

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
    /// Records the player's voice for the pet animation `nameanim` (a second press ends the
    /// capture), and plays the voice the pet uses for it. The care bar's control of that name
    /// does the work, so its record mark and the keeping of the capture follow these presses too.
    void OnClickRec(std::string nameanim);
    void OnClickPlay(std::string nameanim);

    Ref<Object> rewardBtn, arrow, socialCristallButton;
    Ref<Object> notificationAchivement, notificationTask, notificationShop;
    Ref<Text> notificationAchivementText, notificationTaskText, notificationShopText;
    Ref<Image> repeatCheker, ballChecker;
    /// The care bar's voice control; without it (or for another name) the pet's voice directly.
    Ref<UIVoiceRecord> voiceRecord;

protected:
    void OnStarted() override;

private:
    void StopBallGame();
    void StopRepeat();
};

}  // namespace tartlet
