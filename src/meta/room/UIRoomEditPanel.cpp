/*
 * Lets the player try and buy variants of one room object. ShowEdit copies the object's data,
 * builds the thumbnails and previews a first variant; a thumbnail's Click goes to Select, which
 * changes the preview and selectCount but stores nothing. Apply takes payment for selectCount,
 * writes the store and has the editor redraw from it, while Cancel just redraws. Whether the
 * object is installed and which variants are bought is read from the store each time, so no copy
 * of that state can go stale.
 */
#include "meta/room/UIRoomEditPanel.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "meta/map/UIIndicatorHider.h"
#include "meta/map/UIMap.h"
#include "meta/quests/QuestManager.h"

namespace tartlet {

// ---- thumbnails

void UIRoomEditPanelItem::Describe(Schema<UIRoomEditPanelItem>& schema) {
    schema.Field("image", &UIRoomEditPanelItem::image).Required();
    schema.Operation("Click", &UIRoomEditPanelItem::Click);
}

// A square sprite is fitted by height. In a box of 100 by 100, a sprite of 200 by 100 gets 100 /
// 200 = 0.5 and one of 50 by 100 gets 100 / 100 = 1. An empty sprite gives 1, which avoids a
// division by zero.
float UIRoomEditPanelItem::FitScale(glm::vec2 box, glm::vec2 sprite) {
    if (sprite.x <= 0 || sprite.y <= 0) return 1;
    return sprite.y < sprite.x ? box.x / sprite.x : box.y / sprite.y;
}

void UIRoomEditPanelItem::Init(const RoomEditor::EditorItem& roomItem, Object& picture, int variant,
                               UIRoomEditPanel& owner) {
    // The panel and variant are set before the early return below, so a thumbnail without a sprite
    // can still be clicked.
    panel = Ref<UIRoomEditPanel>(&owner);
    count = variant;
    item = roomItem;
    // The box must be measured before SetNativeSize, which resizes this same rect to the sprite.
    glm::vec2 box = image->object().GetComponent<Rect>() ? image->object().GetComponent<Rect>()->size() : glm::vec2(0);
    // The room's picture may be a UI image or a world sprite; sprite and colour are taken from
    // whichever is there.
    if (auto* source = picture.GetComponent<Image>()) {
        image->sprite(source->sprite());
        image->colour(source->colour());
    } else if (auto* renderer = picture.GetComponent<SpriteRenderer>()) {
        image->sprite(renderer->sprite());
        image->colour(renderer->colour());
    }
    if (!image->sprite()) return;
    image->SetNativeSize();
    glm::vec2 native = image->object().GetComponent<Rect>()->size();
    float scale = FitScale(box, native);
    Log::Info("SCALE{}", scale);
    image->object().localScale(glm::vec3(scale));
}

void UIRoomEditPanelItem::Click() {
    // A thumbnail whose variant has no first image is never initialised: it has no panel.
    if (panel) panel->Select(count);
}

// ---- the picker

void UIRoomEditPanel::Describe(Schema<UIRoomEditPanel>& schema) {
    DescribeBase(schema);
    schema.Field("item", &UIRoomEditPanel::item).Required();
    schema.Field("context", &UIRoomEditPanel::context).Required();
    schema.Field("priceObject", &UIRoomEditPanel::priceObject);
    schema.Field("priceText", &UIRoomEditPanel::priceText);
    schema.Operation("Apply", &UIRoomEditPanel::Apply);
    schema.Operation("Cancel", &UIRoomEditPanel::Cancel);
    schema.Operation("Select", &UIRoomEditPanel::Select);
}

void UIRoomEditPanel::ClearThumbnails() {
    for (const auto& child : context->children()) engine().Destroy(child.get());
}

void UIRoomEditPanel::ShowEdit(const RoomEditor::EditorItem& edited, RoomEditor& opener) {
    ClearThumbnails();
    Show();
    editor = Ref<RoomEditor>(&opener);
    // A copy, so the picker doesn't depend on the editor's list while it is open. It must be set
    // before the thumbnails and SlectObj, which read it.
    roomitem = edited;
    for (int i = 1; i < static_cast<int>(roomitem.items.size()); ++i) {
        Object* thumbnail = engine().Instantiate(item, context.get());
        if (thumbnail) thumbnail->name("Variant" + std::to_string(i));
        auto* view = thumbnail ? thumbnail->GetComponent<UIRoomEditPanelItem>() : nullptr;
        const auto& images = roomitem.items[i].image;
        if (view && !images.empty() && images.front()) view->Init(roomitem, *images.front(), i, *this);
    }
    // SlectObj is called directly because selectCount may still hold the same number from the last
    // object, and Select would then return without previewing. An object not yet installed starts
    // at variant 1.
    SlectObj(IsInstalled() ? RoomEditor::Stored(roomitem.itemName) : 1);
}

void UIRoomEditPanel::SlectObj(int count) {
    selectCount = count;
    // Changes the room's look only; the stored variant stays until Apply.
    if (editor) editor->Select(roomitem, count);
    StopAnim();
    if (IsInstalled()) {
        ShowPrise(count);
    } else {
        if (priceObject) priceObject->SetActive(false);
        FXShow();
    }
    FxOverflow();
}

void UIRoomEditPanel::Select(int count) {
    // A click on the variant already shown does nothing, so its preview is not started over.
    if (count == selectCount) return;
    SlectObj(count);
    FXShow();
}

bool UIRoomEditPanel::IsInstalled() const {
    return RoomEditor::Stored(roomitem.itemName) != 0;
}

bool UIRoomEditPanel::IsBuying(int count) const {
    return Exp::PlayerData::GetInt(roomitem.itemName + std::to_string(count)) == 1;
}

// With price 100 and the store holding "bed" = 2 and "bed2" = 1, variant 2 shows kBoughtText and
// variant 3 shows "100".
void UIRoomEditPanel::ShowPrise(int count) {
    if (!priceObject) return;
    priceObject->SetActive(true);
    if (priceText) priceText->text(IsBuying(count) ? kBoughtText : std::to_string(roomitem.price));
}

void UIRoomEditPanel::Apply() {
    StopAnim();
    GameSave* save = GameSave::inst.get();
    if (!save) return;
    UIMap* map = UIMap::current.get();
    // Payment comes before any write, and a failed one returns with the picker still open and the
    // store unchanged. For a new "bed", applying variant 2 costs 1 premium unit and sets "bed2" =
    // 1 and "bed" = 2. Applying variant 3 later costs the price in coins, and going back to 2 is
    // free.
    if (!IsInstalled()) {
        if (!save->TrySpendPrem(kInstallPrice)) {
            if (map && map->noMoneyPanel) map->noMoneyPanel->Show();
            return;
        }
        // Test order matters: IsBuying comes first, so TrySpendMoney is not reached for a bought
        // variant.
        PlayInstallClip();
    } else if (!IsBuying(selectCount) && !save->TrySpendMoney(roomitem.price)) {
        if (map && map->noMoneyPanel) map->noMoneyPanel->Show();
        return;
    }
    Exp::PlayerData::Set(roomitem.itemName + std::to_string(selectCount), 1);
    Exp::PlayerData::Set(roomitem.itemName, selectCount);
    // Must follow the two writes, because Refrash reads the stored variant and the installed count
    // from them.
    if (editor) editor->Refrash();
    if (QuestManager::inst) QuestManager::inst->Refrash();
    Hide();
    // The pet room's script waits for the choice: its reaction goes on.
    if (editor && editor->roomReaction) editor->roomReaction->Call("Finish");
}

void UIRoomEditPanel::PlayInstallClip() {
    // TODO: the installation clip "{name}Show" on the grandparent of the first variant's image.
}

void UIRoomEditPanel::Cancel() {
    StopAnim();
    // Drawing the stored variants again undoes the preview, and for an object not installed that
    // means variant 0.
    if (editor) editor->Refrash();
    Hide();
}

// TODO: the appear effect, the highlight pulse and their stop, once the engine's tweens are reachable here.
void UIRoomEditPanel::StopAnim() {}
void UIRoomEditPanel::FXShow() {}
void UIRoomEditPanel::FxOverflow() {}

// The map's indicators are hidden while the picker shows; OnHide is the counterpart that turns
// them back on.
void UIRoomEditPanel::OnShow() {
    UIBasePanel::OnShow();
    if (UIMap* map = UIMap::current.get(); map && map->indicatorsPanel) map->indicatorsPanel->object().SetActive(false);
}

void UIRoomEditPanel::OnHide() {
    UIBasePanel::OnHide();
    if (UIMap* map = UIMap::current.get(); map && map->indicatorsPanel) map->indicatorsPanel->object().SetActive(true);
}

void UIRoomEditPanel::OnDisabled() {
    ClearThumbnails();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIRoomEditPanel, "UIRoomEditPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIRoomEditPanelItem, "UIRoomEditPanelItem")
