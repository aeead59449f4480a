/*
 * Holds the quest lists, pays out quest rewards and draws the quest panel with its rows. Taking a
 * reward runs from the row's ClickTake to QuestManager::TakeRewards, which adds the items, marks
 * the quest used and calls Refrash. Refrash raises OnRefrashed, on which an enabled UIQuestPanel
 * rebuilds its rows from the manager's lists, and then updates the task badge on the map. Seen
 * marks are kept in Preferences, while completed and used marks are kept in PlayerData.
 */
#include "meta/quests/QuestManager.h"

#include "core/bundles/SpriteCollection.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/boosters/ItemManager.h"
#include "meta/map/UIMainPanel.h"
#include "meta/map/UIMap.h"
#include "meta/tutorial/TutorialMan.h"
#include "platform/Preferences.h"

namespace tartlet {
namespace {

// These strings are parts of saved keys, so changing them would make the marks already stored on a
// device unreachable.
constexpr std::string_view kNewPrefix = "NewTask";
constexpr std::string_view kUsedSuffix = "_used";

void CalcTaskBadge() {
    if (UIMap::current && UIMap::current->mainPanel) UIMap::current->mainPanel->TaskNotificationCalc();
}

}  // namespace

void QuestReward::Describe(Schema<QuestReward>& schema) {
    schema.Field("item", &QuestReward::item);
    schema.Field("count", &QuestReward::count);
}

void QuestData::Describe(Schema<QuestData>& schema) {
    schema.Field("name", &QuestData::name);
    schema.Field("prewQuestName", &QuestData::prewQuestName);
    schema.Field("needLevel", &QuestData::needLevel);
    schema.Field("openTutorialStepId", &QuestData::openTutorialStepId);
    schema.Field("closeDataParametr", &QuestData::closeDataParametr);
    schema.Field("crystal", &QuestData::crystal);
    schema.Field("rewards", &QuestData::rewards);
}

// A missing entry reads as 0 and means new; Old writes 1. Without Preferences every quest counts
// as new, since nothing could have been remembered.
bool QuestData::isNew(const Preferences* prefs) const {
    return !prefs || prefs->GetInt(std::string(kNewPrefix) + name, 0) == 0;
}
void QuestData::Old(Preferences* prefs) const {
    if (prefs) prefs->SetInt(std::string(kNewPrefix) + name, 1);
}

void QuestData2::Describe(Schema<QuestData2>& schema) {
    schema.Field("name", &QuestData2::name);
    schema.Field("id", &QuestData2::id);
    schema.Field("parentId", &QuestData2::parentId);
    schema.Field("childIds", &QuestData2::childIds);
    schema.Field("needLevel", &QuestData2::needLevel);
    schema.Field("openTutorialStepId", &QuestData2::openTutorialStepId);
    schema.Field("closeDataParametr", &QuestData2::closeDataParametr);
    schema.Field("description", &QuestData2::description);
    schema.Field("crystal", &QuestData2::crystal);
    schema.Field("rewards", &QuestData2::rewards);
    schema.Field("ReactionObjects", &QuestData2::ReactionObjects);
}

// The key is built from the id rather than the name: id 7 is stored under "NewTask7". Renaming
// such a quest keeps its mark, but changing its id makes it new again.
bool QuestData2::isNew(const Preferences* prefs) const {
    return !prefs || prefs->GetInt(std::string(kNewPrefix) + std::to_string(id), 0) == 0;
}
void QuestData2::Old(Preferences* prefs) const {
    if (prefs) prefs->SetInt(std::string(kNewPrefix) + std::to_string(id), 1);
}

// ---- the manager

void QuestManager::Describe(Schema<QuestManager>& schema) {
    schema.Operation("Refrash", &QuestManager::Refrash);
}

// The first manager created keeps the role. OnDestroyed clears the pointer only for that one, so
// destroying a duplicate does not unhook the active manager.
void QuestManager::OnCreated() {
    if (!inst) inst = this;
}

void QuestManager::OnDestroyed() {
    if (inst.get() == this) inst.reset();
}

void QuestManager::Refrash() {
    // No quest source exists: the lists stay empty.
    noComplited.clear();
    complited.clear();
    // Raised after the lists are settled, because UIQuestPanel::Rebuild reads them straight from
    // the manager.
    OnRefrashed.Raise();
    CalcTaskBadge();
}

bool QuestManager::CheckComplited(const std::string& closeDataParametr) {
    return Exp::PlayerData::GetInt(closeDataParametr) > 0;
}

bool QuestManager::CheckUsed(const std::string& closeDataParametr) {
    return Exp::PlayerData::GetInt(closeDataParametr + std::string(kUsedSuffix)) > 0;
}

// Writes the mark that CheckUsed tests: the key "walk" is stored as "walk_used", apart from the
// value under "walk" that CheckComplited reads.
void QuestManager::SetUsed(const std::string& closeDataParametr) {
    Exp::PlayerData::Set(closeDataParametr + std::string(kUsedSuffix), 1);
}

// The quest argument refers to the copy inside the clicked row, and Refrash makes the panel
// destroy its rows. Everything that reads the quest must therefore stay ahead of Refrash.
void QuestManager::TakeRewards(const QuestData& quest) {
    quest.Old(engine().Service<Preferences>());
    for (const QuestReward& reward : quest.rewards) ItemManager::AddItem(reward.item, reward.count);
    Log::Warning("Кристалов в игре нет");
    SetUsed(quest.name);
    Refrash();
    CalcTaskBadge();
}

// ---- rows

void UIQuestPanelItem::Describe(Schema<UIQuestPanelItem>& schema) {
    schema.Field("nameQuest", &UIQuestPanelItem::nameQuest);
    schema.Field("buttonRun", &UIQuestPanelItem::buttonRun);
    schema.Field("buttonTake", &UIQuestPanelItem::buttonTake);
    schema.Field("context", &UIQuestPanelItem::context);
    schema.Field("rewardTemplate", &UIQuestPanelItem::rewardTemplate);
    schema.Operation("ClickRun", &UIQuestPanelItem::ClickRun);
    schema.Operation("ClickTake", &UIQuestPanelItem::ClickTake);
}

// Meant to be called once per new row: reward icons are appended to the context, so a second call
// would show them twice. The row keeps its own copy of the quest for later clicks. Without a
// translated title the raw quest name is shown, and exactly one of the two buttons is made active.
void UIQuestPanelItem::Init(const QuestData& quest, bool isComplited) {
    questData = quest;
    const Terms* terms = engine().Service<Terms>();
    auto title = terms ? terms->Find(quest.name) : std::nullopt;
    if (nameQuest) nameQuest->text(title ? *title : quest.name);
    if (buttonTake) buttonTake->SetActive(isComplited);
    if (buttonRun) buttonRun->SetActive(!isComplited);
    if (quest.crystal > 0) {
        SpriteRef crown = SpriteCollection::inst ? SpriteCollection::inst->GetSprite("gold_crown") : SpriteRef{};
        AddReward(crown, quest.crystal);
    }
    const ItemManager* items = ItemManager::inst.get();
    for (const QuestReward& reward : quest.rewards) {
        const ItemManager::ItemData* data = items ? items->GetItemData(reward.item) : nullptr;
        // A reward whose item is not known to the ItemManager gets no icon, though the other
        // rewards are still listed.
        if (data) AddReward(data->icon, reward.count);
    }
}

// Only images on objects named "Icon" receive the sprite, which leaves the template's backgrounds
// and frames alone. An empty sprite keeps the template's own picture, and the count is still
// written.
void UIQuestPanelItem::AddReward(const SpriteRef& sprite, int count) {
    if (!context || rewardTemplate.empty()) return;
    Object* icon = engine().Instantiate(rewardTemplate, context.get());
    if (!icon) return;
    for (Image* image : icon->GetComponentsInChildren<Image>()) {
        if (image->object().name() == "Icon" && sprite) image->sprite(sprite);
    }
    if (auto* text = icon->GetComponentInChildren<Text>()) text->text(std::to_string(count));
}

// The panel hides even when the quest has no tutorial step, so the button always returns the
// player to the screen behind it.
void UIQuestPanelItem::ClickRun() {
    if (!questData.openTutorialStepId.empty() && TutorialMan::inst) {
        TutorialMan::inst->ShowStepById(questData.openTutorialStepId);
    }
    if (auto* panel = object().GetComponentInParent<UIQuestPanel>()) panel->Hide();
}

void UIQuestPanelItem::ClickTake() {
    if (QuestManager::inst) QuestManager::inst->TakeRewards(questData);
}

// ---- the panel

void UIQuestPanel::Describe(Schema<UIQuestPanel>& schema) {
    // Adds the base panel's own description, to which the two fields below are added.
    DescribeBase(schema);
    schema.Field("contant", &UIQuestPanel::contant).Required();
    schema.Field("rowTemplate", &UIQuestPanel::rowTemplate).Required();
}

void UIQuestPanel::OnShow() {
    UIBasePanel::OnShow();
    Rebuild();
}

// Old rows are removed before the manager is checked, so without a manager the panel ends up
// empty. Completed quests are added first and so come ahead of the unfinished ones. The container
// is used without a null test because its field is declared Required.
void UIQuestPanel::Rebuild() {
    for (const auto& child : contant->children()) engine().Destroy(child.get());
    if (!QuestManager::inst) return;
    auto add = [this](const QuestData& quest, bool done) {
        Object* row = engine().Instantiate(rowTemplate, contant.get());
        if (auto* item = row ? row->GetComponent<UIQuestPanelItem>() : nullptr) item->Init(quest, done);
    };
    for (const QuestData& quest : QuestManager::inst->complited) add(quest, true);
    for (const QuestData& quest : QuestManager::inst->noComplited) add(quest, false);
}

// Paired with the removal in OnDisabled, so a disabled panel is not rebuilt by the event. Changes
// it misses meanwhile are picked up by the Rebuild in OnShow.
void UIQuestPanel::OnEnabled() {
    if (QuestManager::inst) QuestManager::inst->OnRefrashed.Add(this, &UIQuestPanel::Rebuild);
}

void UIQuestPanel::OnDisabled() {
    if (QuestManager::inst) QuestManager::inst->OnRefrashed.Remove(this, &UIQuestPanel::Rebuild);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::QuestManager, "QuestManager")
TARTLET_COMPONENT_NAMED(tartlet::UIQuestPanelItem, "UIQuestPanelItem")
TARTLET_COMPONENT_NAMED(tartlet::UIQuestPanel, "UIQuestPanel")
