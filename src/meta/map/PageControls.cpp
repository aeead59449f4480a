/*
 * Turns the choice of a tab into an open page and eases the bar towards that tab. Select and
 * SelectInstant set Selected, the animators' flags and the page at once; OnFrame then does the
 * gradual part, moving widths_ and the blob towards Selected. The pages belong to the current
 * UIMap and the home indicators to UIIndicatorHider, and either may be absent. UIGoToPage reaches
 * the bar through inst, which is set on creation.
 */
#include "meta/map/PageControls.h"

#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/window/Window.h"
#include "meta/map/UIIndicatorHider.h"
#include "meta/map/UIMap.h"

#include <glm/common.hpp>

namespace tartlet {
namespace {

constexpr float kLandscapeRatio = 0.75f;  // wider than this share of the height counts as landscape
constexpr float kPlainWidth = 1;

void HidePage(UIBasePanel* panel) {
    if (panel) panel->Hide();
}

}  // namespace

void PageControls::Describe(Schema<PageControls>& schema) {
    schema.Field("Blob", &PageControls::Blob);
    schema.Field("Part", &PageControls::Part);
    schema.Field("InitiallySelected", &PageControls::InitiallySelected);
    schema.Field("ScaleTo", &PageControls::ScaleTo);
    schema.Field("Speed", &PageControls::Speed);
    schema.Field("MoveSpeed", &PageControls::MoveSpeed);
    schema.Field("Elements", &PageControls::Elements);
    schema.Field("Animators", &PageControls::Animators);
    schema.Operation("Select", &PageControls::Select);
    schema.Operation("SelectInstant", &PageControls::SelectInstant);
    schema.Operation("Hold", &PageControls::Hold);
    schema.Operation("Release", &PageControls::Release);
}

void PageControls::OnCreated() {
    rt_ = object().GetComponent<Rect>();
    canvas_ = object().GetComponentInParent<Canvas>();
    inst = this;
}

void PageControls::OnStarted() {
    // Select would not do here: Selected already starts as Home, so it would return early and open
    // no page.
    SelectInstant(InitiallySelected);
}

// Canvas units are pixels divided by the scale, and a scale of 0 or less counts as 1. A 1920 x
// 1080 screen at scale 1 is wider than 810, so the bar is held to 1080. A 1080 x 1920 screen at
// scale 0.5 is not wider than 1440, so it gets its full 2160.
float PageControls::BarWidth(float w, float h, float s) {
    if (s <= 0) s = 1;
    if (w > kLandscapeRatio * h && w / s > kMaxWidth) return kMaxWidth;
    return w / s;
}

// The caller must have checked `id` against Elements; an empty slot counts as x 0.
float PageControls::TabX(int id) {
    return Elements[id] ? Elements[id]->object().localPosition().x : 0;
}

void PageControls::OnFrame() {
    // Used as it stands only when neither the canvas nor a window gives a size.
    glm::vec2 pixels{kMaxWidth, 1920};
    float scale = canvas_ ? canvas_->scaleFactor() : 1;
    // The screen as the canvas was fitted to it: the window's own size can differ from what is
    // drawn (an offscreen run draws at its own size), and the bar must span what is drawn.
    if (canvas_ && scale > 0) {
        // The canvas rect is in canvas units; times the scale it becomes the pixels that BarWidth
        // expects.
        pixels = canvas_->rootCanvas().rect().size() * scale;
    } else if (Window* window = engine().Service<Window>()) {
        pixels = window->DrawableSize();
    }
    float width = BarWidth(pixels.x, pixels.y, scale);
    if (rt_) rt_->SetSize(0, width);
    // For a bar of 1080 a tab is 216 wide and the blob about 296.
    if (Blob) Blob->SetSize(0, width / kTabs * kBlobShare);
    float dt = engine().time().deltaTime;
    // With an unknown selection the tabs ease back to plain width and the blob stays where it is.
    bool known = Selected >= 0 && Selected < static_cast<int>(Elements.size());
    if (Scaling) {
        widths_.resize(Elements.size(), kPlainWidth);
        for (std::size_t i = 0; i < Elements.size(); ++i) {
            float target = known && static_cast<int>(i) == Selected ? ScaleTo : kPlainWidth;
            // Covers a share of the remaining distance: at Speed 1 and a frame of 0.02 s, a tab
            // widening from 1 to 2 reaches 1.02. The clamp keeps a long frame from overshooting
            // the target.
            widths_[i] = glm::mix(widths_[i], target, glm::clamp(dt * Speed, 0.0f, 1.0f));
            if (Elements[i]) Elements[i]->flexible(0, widths_[i]);
        }
    }
    if (Moving && known && Blob) {
        glm::vec3 at = Blob->object().localPosition();
        at.x = glm::mix(at.x, TabX(Selected), glm::clamp(dt * MoveSpeed, 0.0f, 1.0f));
        Blob->object().localPosition(at);
    }
}

void PageControls::SetActiveTab(int id) {
    for (std::size_t i = 0; i < Animators.size(); ++i) {
        if (Animators[i]) Animators[i]->SetBool("Active", static_cast<int>(i) == id);
    }
}

void PageControls::Select(int id) {
    // A second press on the selected tab neither hides nor reopens its page.
    if (id == Selected) return;
    SetActiveTab(id);
    Selected = id;
    Scaling = true;
    Moving = true;
    ShowPage(id);
}

void PageControls::SelectInstant(int id) {
    Selected = id;
    // The eased widths are set to their end values, so OnFrame finds nothing left to widen.
    widths_.assign(Elements.size(), kPlainWidth);
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        if (static_cast<int>(i) == id) widths_[i] = ScaleTo;
        if (Elements[i]) Elements[i]->flexible(0, widths_[i]);
    }
    if (Blob && id >= 0 && id < static_cast<int>(Elements.size())) {
        glm::vec3 at = Blob->object().localPosition();
        at.x = TabX(id);
        Blob->object().localPosition(at);
    }
    SetActiveTab(id);
    Scaling = true;
    Moving = true;
    ShowPage(id);
}

void PageControls::Hold(int id) {
    // The selected tab shows no hold; for another tab the flag is set on it and cleared on the
    // rest.
    if (id == Selected) return;
    for (std::size_t i = 0; i < Animators.size(); ++i) {
        if (Animators[i]) Animators[i]->SetBool("Hold", static_cast<int>(i) == id);
    }
}

void PageControls::Release(int id) {
    // Selected is not looked at here, so a tab that became selected while held still loses its
    // flag.
    if (id >= 0 && id < static_cast<int>(Animators.size()) && Animators[id]) Animators[id]->SetBool("Hold", false);
}

void PageControls::ShowPage(int id) {
    // Home shows the indicators again further down. Both calls only set a target alpha, so going
    // home causes no flicker.
    if (UIIndicatorHider::inst) UIIndicatorHider::inst->Hide();
    UIMap* map = UIMap::current.get();
    if (map) {
        HidePage(map->UIGroupsPanel.get());
        HidePage(map->ratingPanel.get());
        // No tab opens the money or the name panel, but they are closed too so that they do not
        // stay over the new page.
        HidePage(map->moneyPanel.get());
        HidePage(map->lifesPanel.get());
        HidePage(map->UIEnterNamePanel.get());
    }
    switch (id) {
    case Shop:
        if (map) map->OpenShop("down_bar");
        break;
    case Lives:
        if (map && map->lifesPanel) map->lifesPanel->Show();
        break;
    case Home:
        if (UIIndicatorHider::inst) UIIndicatorHider::inst->Show();
        break;
    case Groups:
        if (map && map->UIGroupsPanel) map->UIGroupsPanel->Show();
        break;
    case Rating:
        if (map && map->ratingPanel) map->ratingPanel->Show();
        break;
    // By now the pages have been hidden, so an unknown id leaves none of them open.
    default: Log::Error("Unknown page: {}", id);
    }
}

void UIGoToPage::Describe(Schema<UIGoToPage>& schema) {
    schema.Field("PageId", &UIGoToPage::PageId);
    schema.Operation("Clicked", &UIGoToPage::Clicked);
}

void UIGoToPage::Clicked() {
    if (PageControls::inst) PageControls::inst->Select(PageId);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PageControls, "PageControls")
TARTLET_COMPONENT_NAMED(tartlet::UIGoToPage, "UIGoToPage")
