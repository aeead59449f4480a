/*
 * Runs the achievements: a manager holds each one's reward levels and position, and a panel shows
 * them as rows. Progress is not stored with the achievement but read from the player statistics
 * under `statName`, while `curLevel` counts the levels already taken. ApplyItems has to fill the
 * level lists before a row can show anything. The panel makes one row per achievement and each row
 * points at the manager's entry, so a pickup in the row moves the manager's `curLevel` directly.
 */
#include "meta/achievements/AchievementsManager.h"

#include "core/data/GameDataRecords.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/UIMainPanel.h"
#include "meta/map/UIMap.h"
#include "meta/tutorial/TutorialMan.h"
#include "online/Analitics.h"

namespace tartlet {
namespace {

// Falls back to the term itself when there is no translation service or no entry, so the row shows
// the raw text rather than nothing.
std::string Translate(const Terms* terms, const std::string& term) {
    if (auto found = terms ? terms->Find(term) : std::nullopt) return *found;
    return term;
}

}  // namespace

void AchievementsManager::AchievementLevel::Describe(Schema<AchievementLevel>& schema) {
    schema.Field("crystal", &AchievementLevel::crystal);
    schema.Field("need", &AchievementLevel::need);
}

void AchievementsManager::Achievement::Describe(Schema<Achievement>& schema) {
    schema.Field("name", &Achievement::name);
    schema.Field("description", &Achievement::description);
    schema.Field("listAchiv", &Achievement::listAchiv);
    schema.Field("Icon", &Achievement::Icon);
    schema.Field("statName", &Achievement::statName);
    schema.Field("curLevel", &Achievement::curLevel);
}

int AchievementsManager::Achievement::curValue() const {
    return Exp::PlayerData::GetInt(statName);
}

bool AchievementsManager::Achievement::isCompleteCur() const {
    // Completion is tested first because after the last take `curLevel` equals the list's size and
    // must not index it. With needs of 10 and 50 and a value of 12, level 0 can be taken; after
    // that 12 is below 50 and the answer is false.
    return !isComplete() && curValue() >= listAchiv[curLevel].need;
}

const AchievementsManager::AchievementLevel& AchievementsManager::Achievement::curLevelData() const {
    // A finished achievement keeps answering with its last level, so its description still has a
    // number to show. The list must not be empty here; RefreshData checks that before it calls.
    return isComplete() ? listAchiv.back() : listAchiv[curLevel];
}

void AchievementsManager::Describe(Schema<AchievementsManager>& schema) {
    schema.Field("_items", &AchievementsManager::_items);
    schema.Operation("Reset", &AchievementsManager::Reset);
}

void AchievementsManager::OnCreated() {
    // The first manager stays published; a later one does not displace it, and its destruction
    // leaves `inst` alone.
    if (!inst) inst = this;
}

void AchievementsManager::OnDestroyed() {
    if (inst.get() == this) inst.reset();
}

// Rebuilds the level lists from flat rows matched by name. Rows A 10, B 1, A 50 give A the levels
// 10 and 50 and B the level 1. The order of the rows becomes the order of the levels, which
// `curLevel` indexes, and `curLevel` itself is not touched. A row whose name fits no achievement
// is dropped.
void AchievementsManager::ApplyItems(const std::vector<AchievementLevelData>& rows) {
    for (Achievement& achievement : _items) achievement.listAchiv.clear();
    for (const AchievementLevelData& row : rows) {
        for (Achievement& achievement : _items) {
            if (achievement.name != row.name) continue;
            achievement.listAchiv.push_back({row.crystal, row.need});
            break;
        }
    }
}

void AchievementsManager::Reset() {
    for (Achievement& achievement : _items) achievement.Reset();
}

// ---- rows

void UIAchievementItem::Describe(Schema<UIAchievementItem>& schema) {
    schema.Field("icon", &UIAchievementItem::icon);
    schema.Field("nameText", &UIAchievementItem::nameText);
    schema.Field("descriptionText", &UIAchievementItem::descriptionText);
    schema.Field("crystal", &UIAchievementItem::crystal);
    schema.Field("slider", &UIAchievementItem::slider);
    schema.Field("cubs", &UIAchievementItem::cubs);
    schema.Field("curText", &UIAchievementItem::curText);
    schema.Field("completeText", &UIAchievementItem::completeText);
    schema.Field("button", &UIAchievementItem::button);
    schema.Operation("ButtonClickPickUp", &UIAchievementItem::ButtonClickPickUp);
    // ButtonClickPickUp schedules this operation by the same string.
    schema.Operation("ShowCrystal", &UIAchievementItem::ShowCrystal);
}

void UIAchievementItem::Init(AchievementsManager::Achievement& achievement) {
    // The row keeps a pointer, not a copy, so the manager's entry must stay where it is for as
    // long as the row is used.
    itemAchiv = &achievement;
    if (icon && achievement.Icon) icon->sprite(achievement.Icon);
    if (nameText) {
        // A term relabels itself when the language changes; an untranslated name shows as it is.
        const Terms* terms = engine().Service<Terms>();
        if (terms && terms->Has(achievement.name)) {
            nameText->term(achievement.name);
        } else {
            nameText->text(achievement.name);
        }
    }
    RefreshData();
}

void UIAchievementItem::RefreshData() {
    // An achievement without levels has nothing to index, so the row is left as it is.
    if (!itemAchiv || itemAchiv->listAchiv.empty()) return;
    const auto& a = *itemAchiv;
    if (descriptionText) {
        // The current level's need fills the placeholder in the translated description.
        descriptionText->text(Format(Translate(engine().Service<Terms>(), a.description), a.curLevelData().need));
    }
    if (button) button->SetActive(a.isCompleteCur());
    if (cubs) {
        int i = 0;
        // Pips beyond the number of levels are hidden, and a pip's first child marks a taken
        // level. With five pips, three levels and `curLevel` 1, pips 0 to 2 show and only pip 0 is
        // marked.
        for (const auto& pip : cubs->children()) {
            pip->SetActive(i < static_cast<int>(a.listAchiv.size()));
            if (!pip->children().empty()) pip->children().front()->SetActive(i < a.curLevel);
            ++i;
        }
    }
    Object* badge = crystal ? crystal->object().parent() : nullptr;
    if (a.isComplete()) {
        if (slider) slider->object().parent()->SetActive(false);
        if (badge) badge->SetActive(false);
        if (completeText) completeText->SetActive(true);
        // Leaving here keeps the finished achievement away from the index below, which would be
        // one past the end.
        return;
    }
    if (completeText) completeText->SetActive(false);
    RefreshLevel(a.listAchiv[a.curLevel], a.curValue());
}

void UIAchievementItem::RefreshLevel(const AchievementsManager::AchievementLevel& level, int value) {
    if (crystal) crystal->text(std::to_string(level.crystal));
    // A need of zero would divide by zero, so the bar is shown full instead. A value of 15 with a
    // need of 20 fills 0.75.
    if (slider) slider->fillAmount(level.need > 0 ? static_cast<float>(value) / static_cast<float>(level.need) : 1);
    if (curText) curText->text(std::to_string(value) + "/" + std::to_string(level.need));
}

void UIAchievementItem::ButtonClickPickUp() {
    if (!itemAchiv || itemAchiv->isComplete()) return;
    // The take effect reads the amount before the level moves on.
    if (auto* panel = object().GetComponentInParent<UIAchievementsPanel>()) panel->OnTakeAchiv(this);
    if (button) button->SetActive(false);
    if (TutorialMan::inst) TutorialMan::inst->Notify(TutorialEvent::AcievementTake);
    // Read before `curLevel` moves, or the event would report the next level's amount, and after
    // the last level there would be none to read.
    int amount = itemAchiv->listAchiv[itemAchiv->curLevel].crystal;
    ++itemAchiv->curLevel;
    // The message says that the game has no crystals; the amount goes into the event below and no
    // balance is changed in this method.
    Log::Warning("Кристалов в игре нет");
    Analitics::SendEvent("ResourceEventSource", {{"achievment", amount}, {"gem", amount}});
    RefreshData();
    // A ShowCrystal still pending from an earlier take would bring the badge back too soon, so it
    // is cancelled before the badge is hidden and the delay starts anew.
    CancelInvoke();
    if (crystal && crystal->object().parent()) crystal->object().parent()->SetActive(false);
    // A finished achievement has no next reward, so its badge stays hidden.
    if (!itemAchiv->isComplete()) Invoke("ShowCrystal", kCrystalDelay);
    // Comes after `curLevel` has moved, so the recount sees the level as taken.
    if (UIMap::current && UIMap::current->mainPanel) UIMap::current->mainPanel->AchievmentNotificationCalc();
}

void UIAchievementItem::ShowCrystal() {
    if (crystal && crystal->object().parent()) crystal->object().parent()->SetActive(true);
}

// ---- the panel

void UIAchievementsPanel::Describe(Schema<UIAchievementsPanel>& schema) {
    DescribeBase(schema);
    schema.Field("content", &UIAchievementsPanel::content).Required();
    schema.Field("rowTemplate", &UIAchievementsPanel::rowTemplate).Required();
    schema.Field("crystalFx", &UIAchievementsPanel::crystalFx);
}

void UIAchievementsPanel::OnStarted() {
    // The children already in the container go first, even when there is no manager; the panel is
    // then left without rows.
    for (const auto& sample : content->children()) engine().Destroy(sample.get());
    if (!AchievementsManager::inst) return;
    for (auto& achievement : AchievementsManager::inst->GetItems()) {
        Object* row = engine().Instantiate(rowTemplate, content.get());
        if (auto* item = row ? row->GetComponent<UIAchievementItem>() : nullptr) item->Init(achievement);
    }
}

void UIAchievementsPanel::OnShow() {
    UIBasePanel::OnShow();
    // Rows read the statistics only when refreshed, so progress made since the last refresh
    // appears here.
    for (const auto& child : content->children()) {
        if (auto* row = child->GetComponent<UIAchievementItem>(); row && row->itemAchiv) row->RefreshData();
    }
}

void UIAchievementsPanel::OnTakeAchiv(UIAchievementItem* row) {
    if (!crystalFx || !row || !row->crystal) return;
    // Switching the effect off first makes it activate again even if it is still on from the
    // previous take.
    crystalFx->SetActive(false);
    crystalFx->SetActive(true);
    crystalFx->position(row->crystal->object().position());
    // The label is built from the row's own text, so a row showing 25 gives +25.
    if (auto* text = crystalFx->GetComponentInChildren<Text>()) text->text("+" + row->crystal->text());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::AchievementsManager, "AchievementsManager")
TARTLET_COMPONENT_NAMED(tartlet::UIAchievementItem, "UIAchievementItem")
TARTLET_COMPONENT_NAMED(tartlet::UIAchievementsPanel, "UIAchievementsPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIAchievementScroll, "UIAchievementScroll")
