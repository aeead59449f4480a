#include "meta/room/UIRoomEditPanel.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "meta/map/UIIndicatorHider.h"
#include "meta/map/UIMap.h"
#include "meta/quests/QuestManager.h"

namespace tartlet {
namespace {

// The appear effect: the image starts a little up and small, rises, settles back while it swells
// and shrinks to its size. The lift is in world units for a room in the world, and a hundred
// times that for a room drawn in the canvas.
constexpr float kAppearFrom = 0.15f, kAppearPeak = 0.3f;
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
constexpr float kAppearStartScale = 0.9f, kAppearSwell = 1.05f;
constexpr float kAppearStep = 0.2f, kSettleScaleSeconds = 0.1f;
// The highlight pulse: a light grey and back, every half second, until stopped.
constexpr Colour kPulseColour{204, 204, 204, 255};
constexpr Colour kRestColour{255, 255, 255, 255};
constexpr float kPulseSeconds = 0.5f;

/// The component that colours the image: a canvas image or a world sprite.
Component* Tinted(Object& image) {
    if (auto* graphic = image.GetComponent<Graphic>()) return graphic;
    return image.GetComponent<SpriteRenderer>();
}

void Whiten(Component& tinted) {
    if (auto* graphic = dynamic_cast<Graphic*>(&tinted)) graphic->colour(kRestColour);
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&tinted)) sprite->colour(kRestColour);
}

float LiftUnit(const Object& image) {
    return image.GetComponent<Rect>() ? kCanvasUnitsPerWorldUnit : 1.0f;
}

}  // namespace

// ---- thumbnails

void UIRoomEditPanelItem::Describe(Schema<UIRoomEditPanelItem>& schema) {
    schema.Field("image", &UIRoomEditPanelItem::image).Required();
    schema.Operation("Click", &UIRoomEditPanelItem::Click);
}

float UIRoomEditPanelItem::FitScale(glm::vec2 box, glm::vec2 sprite) {
    if (sprite.x <= 0 || sprite.y <= 0) return 1;
    return sprite.y < sprite.x ? box.x / sprite.x : box.y / sprite.y;
}

void UIRoomEditPanelItem::Init(const RoomEditor::EditorItem& roomItem, Object& picture, int variant,
                               UIRoomEditPanel& owner) {
    panel = Ref<UIRoomEditPanel>(&owner);
    count = variant;
    item = roomItem;
    glm::vec2 box = image->object().GetComponent<Rect>() ? image->object().GetComponent<Rect>()->size() : glm::vec2(0);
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
    roomitem = edited;
    for (int i = 1; i < static_cast<int>(roomitem.items.size()); ++i) {
        Object* thumbnail = engine().Instantiate(item, context.get());
        if (thumbnail) thumbnail->name("Variant" + std::to_string(i));
        auto* view = thumbnail ? thumbnail->GetComponent<UIRoomEditPanelItem>() : nullptr;
        const auto& images = roomitem.items[i].image;
        if (view && !images.empty() && images.front()) view->Init(roomitem, *images.front(), i, *this);
    }
    SlectObj(IsInstalled() ? RoomEditor::Stored(roomitem.itemName) : 1);
}

void UIRoomEditPanel::SlectObj(int count) {
    selectCount = count;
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
    if (!IsInstalled()) {
        if (!save->TrySpendPrem(kInstallPrice)) {
            if (map && map->noMoneyPanel) map->noMoneyPanel->Show();
            return;
        }
        PlayInstallClip();
    } else if (!IsBuying(selectCount) && !save->TrySpendMoney(roomitem.price)) {
        if (map && map->noMoneyPanel) map->noMoneyPanel->Show();
        return;
    }
    Exp::PlayerData::Set(roomitem.itemName + std::to_string(selectCount), 1);
    Exp::PlayerData::Set(roomitem.itemName, selectCount);
    if (editor) editor->Refrash();
    if (QuestManager::inst) QuestManager::inst->Refrash();
    Hide();
    // The pet room's script waits for the choice: its reaction goes on.
    if (editor && editor->roomReaction) editor->roomReaction->Call("Finish");
}

void UIRoomEditPanel::PlayInstallClip() {
    AnimationSystem* animation = AnimationSystem::Find(engine());
    const std::string clip = std::string(kInstallClipFolder) + Format("{0}Show", roomitem.itemName);
    if (!animation || !animation->library().Exists(clip)) return;  // no clip, no animation
    for (const RoomEditor::Item& variant : roomitem.items) {
        if (variant.image.empty() || !variant.image.front()) continue;
        Object* holder = variant.image.front()->parent();
        if (holder && holder->parent()) holder = holder->parent();
        if (!holder) return;
        Animator* player = holder->GetComponent<Animator>();
        if (!player) player = holder->AddComponent<Animator>();
        if (!player) return;
        player->AddClip(clip);
        player->Play(Format("{0}Show", roomitem.itemName));
        return;
    }
}

void UIRoomEditPanel::Cancel() {
    StopAnim();
    if (editor) editor->Refrash();
    Hide();
}

std::vector<Object*> UIRoomEditPanel::ActiveImages() const {
    std::vector<Object*> images;
    for (const RoomEditor::Item& variant : roomitem.items)
        for (const Ref<Object>& image : variant.image)
            if (image && image->activeSelf()) images.push_back(image.get());
    return images;
}

void UIRoomEditPanel::StopAnim() {
    for (Tween& tween : spriteRenderColor) tween.Kill();
    spriteRenderColor.clear();
    for (TweenSequence& sequence : transformSequence) sequence.Kill();
    transformSequence.clear();
    for (TweenSequence& sequence : scaleSequence) sequence.Kill();
    scaleSequence.clear();
}

void UIRoomEditPanel::FXShow() {
    Tweens* tweens = Tweens::Find(engine());
    if (!tweens) return;
    for (Object* image : ActiveImages()) {
        Ref<Object> target(image);
        const float unit = LiftUnit(*image);
        image->localPosition(glm::vec3(0, kAppearFrom * unit, 0));
        image->localScale(glm::vec3(kAppearStartScale));
        TweenSequence move = tweens->Sequence();
        move.Append(tweens->Move(*image, glm::vec3(0, kAppearPeak * unit, 0), kAppearStep).Easing(Ease::OutCubic));
        move.Append(tweens->Move(*image, glm::vec3(0), kAppearStep).Easing(Ease::OutCubic));
        move.OnKill([target] {
            if (Object* at = target.get()) at->localPosition(glm::vec3(0));
        });
        TweenSequence scale = tweens->Sequence();
        scale.Append(tweens->Scale(*image, kAppearSwell, kAppearStep).Easing(Ease::InCubic));
        scale.Append(tweens->Scale(*image, 1.0f, kSettleScaleSeconds).Easing(Ease::InCubic));
        scale.OnKill([target] {
            if (Object* at = target.get()) at->localScale(glm::vec3(1));
        });
        transformSequence.push_back(move);
        scaleSequence.push_back(scale);
    }
}

void UIRoomEditPanel::FxOverflow() {
    Tweens* tweens = Tweens::Find(engine());
    if (!tweens) return;
    for (Object* image : ActiveImages()) {
        Component* tinted = Tinted(*image);
        if (!tinted) continue;
        Ref<Object> target(image);
        Tween pulse = tweens->Tint(*tinted, kPulseColour, kPulseSeconds)
                          .Easing(Ease::InOutCubic)
                          .Loops(Tween::kEndless, LoopType::Yoyo)
                          .OnKill([target] {
                              if (Object* at = target.get())
                                  if (Component* rest = Tinted(*at)) Whiten(*rest);
                          });
        spriteRenderColor.push_back(pulse);
    }
}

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
