#include "meta/map/UIMainPanel.h"

#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"
#include "meta/shop/ShopDataBase.h"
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
    // The shop's badge: items that a level reached since the last visit unlocked.
    Invoke("ShopNotificationCalc", kTaskBadgeDelay);
}

void UIMainPanel::AchievmentNotificationCalc() {
    if (notificationAchivement) notificationAchivement->SetActive(false);
}

void UIMainPanel::TaskNotificationCalc() {
    if (notificationTask) notificationTask->SetActive(false);
}

void UIMainPanel::ShopNotificationCalc() {
    const Preferences* prefs = engine().Service<Preferences>();
    int fresh = 0;
    if (ShopDataBase::inst) {
        for (const ShopItemData& item : ShopDataBase::inst->items()) fresh += item.isNew(prefs) ? 1 : 0;
    }
    if (notificationShop) notificationShop->SetActive(fresh > 0);
    if (fresh > 0 && notificationShopText) notificationShopText->text(std::to_string(fresh));
}

void UIMainPanel::ResetShopNotification() {
    if (!ShopDataBase::inst) return;
    Preferences* prefs = engine().Service<Preferences>();
    for (const ShopItemData& item : ShopDataBase::inst->items()) {
        if (item.isNew(prefs)) item.Old(prefs);
    }
}

void UIMainPanel::ResetTaskNotification() {
    if (!QuestManager::inst) return;
    Preferences* prefs = engine().Service<Preferences>();
    for (const QuestData& quest : QuestManager::inst->complited) {
        if (quest.isNew(prefs)) quest.Old(prefs);
    }
}

void UIMainPanel::OnClickRepeat() {
    // TODO: the pet's voice repeat (VoiceManager) against its ball game, once the pet's voice exists.
}

void UIMainPanel::OnKlckBallGame() {
    // TODO: the pet's ball game (BallGameController) against its voice repeat, once the ball game exists.
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMainPanel, "UIMainPanel")
