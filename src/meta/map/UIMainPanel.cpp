#include "meta/map/UIMainPanel.h"

#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace tartlet {

void UIMainPanel::Describe(Schema<UIMainPanel>& schema) {
    DescribeBase(schema);
    schema.Field("rewardBtn", &UIMainPanel::rewardBtn);
    schema.Field("arrow", &UIMainPanel::arrow);
    schema.Field("socialCristallButton", &UIMainPanel::socialCristallButton);
    schema.Field("notificationAchivement", &UIMainPanel::notificationAchivement);
    schema.Field("notificationAchivementText", &UIMainPanel::notificationAchivementText);
    schema.Field("notificationTask", &UIMainPanel::notificationTask);
    schema.Field("notificationTaskText", &UIMainPanel::notificationTaskText);
    schema.Field("notificationShop", &UIMainPanel::notificationShop);
    schema.Field("notificationShopText", &UIMainPanel::notificationShopText);
    schema.Field("repeatCheker", &UIMainPanel::repeatCheker);
    schema.Field("ballChecker", &UIMainPanel::ballChecker);
    schema.Operation("AchievmentNotificationCalc", &UIMainPanel::AchievmentNotificationCalc);
    schema.Operation("TaskNotificationCalc", &UIMainPanel::TaskNotificationCalc);
    schema.Operation("ShopNotificationCalc", &UIMainPanel::ShopNotificationCalc);
    schema.Operation("ResetShopNotification", &UIMainPanel::ResetShopNotification);
    schema.Operation("ResetTaskNotification", &UIMainPanel::ResetTaskNotification);
    schema.Operation("OnClickRepeat", &UIMainPanel::OnClickRepeat);
    schema.Operation("OnKlckBallGame", &UIMainPanel::OnKlckBallGame);
}

void UIMainPanel::OnStarted() {
    if (auto* statistics = GameStatistic::inst()) statistics->SendVar("MyTask", 1);
    if (socialCristallButton) socialCristallButton->SetActive(false);
    if (arrow) arrow->SetActive(false);
    if (auto* preferences = engine().Service<Preferences>(); preferences && GameSave::inst) {
        preferences->SetInt("ShopLevel", GameSave::inst->currentLevel());
    }
    AchievmentNotificationCalc();
    Invoke("TaskNotificationCalc", kTaskBadgeDelay);
}

void UIMainPanel::AchievmentNotificationCalc() {
    if (notificationAchivement) notificationAchivement->SetActive(false);
}

void UIMainPanel::TaskNotificationCalc() {
    if (notificationTask) notificationTask->SetActive(false);
}

void UIMainPanel::ShopNotificationCalc() {
    // TODO: count the map shop's new items (ShopDataBase) once the map shop exists.
    if (notificationShop) notificationShop->SetActive(false);
}

void UIMainPanel::ResetShopNotification() {
    // TODO: mark the map shop's new items seen once the map shop exists.
}

void UIMainPanel::ResetTaskNotification() {
    // TODO: mark the completed quests seen once the quest manager exists.
}

void UIMainPanel::OnClickRepeat() {
    // TODO: the pet's voice repeat (VoiceManager) against its ball game, once the pet's voice exists.
}

void UIMainPanel::OnKlckBallGame() {
    // TODO: the pet's ball game (BallGameController) against its voice repeat, once the ball game exists.
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMainPanel, "UIMainPanel")
