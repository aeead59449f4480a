/*
 * Keeps a chosen index into a list of options and opens a copy of the template to let the user
 * pick another. A click calls Show, which puts a clear blocker over the root canvas, clones the
 * template in front of it and has FillList add a row per option. Picking a row stores its index
 * through Set, which refreshes the caption and raises the callback, and then Hide destroys both
 * list and blocker. The list reference doubles as the open or closed state, so it must be reset
 * whenever the list goes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace tartlet {
namespace {

constexpr std::string_view kIconName = "Icon";

/// The path of `object` below `ancestor` ("Viewport/Content/Item"), or empty when it is not below it.
std::string PathBelow(const Object& object, const Object& ancestor) {
    std::string path;
    for (const Object* at = &object; at; at = at->parent()) {
        if (at == &ancestor) return path;
        // Each step up puts the parent's name in front: "Item", then "Content/Item", then
        // "Viewport/Content/Item". The ancestor's own name is left out, so the result can be
        // looked up from a copy of the ancestor that has another name.
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return {};
}

}  // namespace

void DataReader<DropdownOption>::Read(const DataNode& node, DropdownOption& out, LoadContext& context) {
    // Starts from an empty option so that a map giving only one field leaves nothing behind from
    // what `out` held before.
    out = {};
    if (node.IsScalar()) {
        out.text = node.AsText();
        return;
    }
    if (!node.IsMap()) node.Fail("an option is a text or {text, image}");
    for (const auto& [key, value] : node.entries) {
        if (key == "text") {
            out.text = value.AsText();
        } else if (key == "image") {
            DataReader<SpriteRef>::Read(value, out.image, context);
        } else {
            value.Fail("an option has no field '" + key + "' (text, image)");
        }
    }
}

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Base<Selectable>();
    schema.Field("options", &Dropdown::options_);
    schema.Field("value", &Dropdown::value_);
    schema.Field("captionText", &Dropdown::captionText_);
    schema.Field("captionImage", &Dropdown::captionImage_);
    schema.Field("template", &Dropdown::template_).Required();
    schema.Field("item", &Dropdown::item_).Required();
    schema.Field("onValueChanged", &Dropdown::onValueChanged);
    schema.Operation("Show", &Dropdown::Show);
    schema.Operation("Hide", &Dropdown::Hide);
    schema.Operation("SetValue", static_cast<void (Dropdown::*)(int)>(&Dropdown::value));
}
TARTLET_COMPONENT(Dropdown)

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    if (Object* list = template_.get()) list->SetActive(false);
    // The loaded value is pulled into range: 7 with three options becomes 2. An empty list is
    // handled apart because std::clamp needs an upper bound that is not below the lower one, and
    // size - 1 would be -1.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    // The blocker hangs below the root canvas rather than below this object, so it would stay up
    // and take presses if it were not removed here.
    Hide();
}

void Dropdown::options(std::vector<DropdownOption> list) {
    options_ = std::move(list);
    Set(std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1)), true);
    // Set refreshes only when the index changes, but a new list can have another text or image at
    // the same index.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, {}});
    // The chosen index may have had no option until now: after ClearOptions it is 0, and the first
    // text added then appears in the caption.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    if (options_.empty()) return;
    // Clamping comes before the comparison, so asking for 9 of three options while 2 is chosen
    // counts as no change and raises nothing.
    index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (index == value_) return;
    // Value and caption are updated before the callback, so a listener that reads value() gets the
    // new index.
    value_ = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // An index without an option gives null here, which blanks the caption instead of reading past
    // the list.
    const DropdownOption* shown = value_ >= 0 && value_ < static_cast<int>(options_.size())
                                      ? &options_[static_cast<std::size_t>(value_)]
                                      : nullptr;
    if (Text* caption = captionText_.get()) caption->text(shown ? shown->text : std::string());
    if (Image* image = captionImage_.get()) {
        image->sprite(shown ? shown->image : SpriteRef{});
        // An Image without a sprite draws a plain rectangle of its colour, so it is switched off
        // for options that have no picture.
        image->enabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerData&) {
    if (!IsInteractable()) return;
    if (isExpanded()) {
        Hide();
    } else {
        Show();
    }
}

Object* Dropdown::MakeBlocker(Canvas& canvas, int order) {
    Object* blocker = object().scene().CreateObject("Blocker", &canvas.object());
    Rect::Of(*blocker).Stretch();
    Canvas* sorting = blocker->AddComponent<Canvas>();
    sorting->sortingLayer(canvas.sortingLayer());
    sorting->sortingOrder(order);
    Image* clear = blocker->AddComponent<Image>();
    // Full transparency draws nothing, yet the image still takes presses, since hit testing looks
    // at the rectangle and not at the colour.
    clear->colour({0, 0, 0, 0});
    Button* closer = blocker->AddComponent<Button>();
    closer->pressedScale(1);
    closer->onClick.Add([this] { Hide(); }, this);
    return blocker;
}

void Dropdown::Show() {
    Object* shape = template_.get();
    if (isExpanded() || !shape || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = object().GetComponentInParent<Canvas>();
    if (!canvas) return;
    Canvas& root = canvas->rootCanvas();
    // With the root canvas at order 0 the blocker sorts at 30000 and the list at 30001, so rows
    // get the press before the blocker does.
    const int order = root.sortingOrder() + kListSortingOffset;
    blocker_ = Ref<Object>(MakeBlocker(root, order));

    Object* list = engine().Clone(*shape, shape->parent());
    if (!list) return;
    list->name(shape->name() + " (open)");
    list_ = Ref<Object>(list);
    // The list needs a canvas of its own to carry a sorting order apart from the root's; one
    // already in the template is reused.
    if (!list->GetComponent<Canvas>()) list->AddComponent<Canvas>();
    Canvas& front = *list->GetComponent<Canvas>();
    front.sortingLayer(root.sortingLayer());
    front.sortingOrder(order + 1);
    // Rows are made before the list is switched on, so it is shown already filled.
    FillList(*list);
    list->SetActive(true);
}

void Dropdown::FillList(Object& list) {
    Toggle* item = item_.get();
    // item_ points at the row inside the template, not the one in the clone. The path of names
    // finds the matching row in the clone, so those names must stay the same between the two.
    const std::string path = item ? PathBelow(item->object(), *template_) : std::string();
    Object* row = path.empty() ? nullptr : list.Find(path);
    if (!row) return;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Object* copy = engine().Clone(*row, row->parent());
        if (!copy) continue;
        copy->name(row->name() + " " + std::to_string(i));
        if (Text* label = copy->GetComponentInChildren<Text>(true)) label->text(options_[i].text);
        if (Object* icon = copy->Find(kIconName)) {
            icon->SetActive(static_cast<bool>(options_[i].image));
            if (Image* image = icon->GetComponent<Image>()) image->sprite(options_[i].image);
        }
        if (Toggle* toggle = copy->GetComponent<Toggle>()) {
            // The mark is set without notification and before the listener is added, so building
            // the rows does not choose an option or close the list.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            const int index = static_cast<int>(i);
            toggle->onValueChanged.Add(
                [this, index](bool) {
                    value(index);
                    Hide();
                },
                this);
        }
    }
    // The row served only as the pattern for the copies and is hidden once they are all made.
    row->SetActive(false);
}

void Dropdown::Hide() {
    if (Object* list = list_.get()) engine().Destroy(list);
    if (Object* blocker = blocker_.get()) engine().Destroy(blocker);
    // Resetting the references makes isExpanded false, so the next Show can open a new list. With
    // nothing open, Hide changes nothing.
    list_.reset();
    blocker_.reset();
}

}  // namespace tartlet
