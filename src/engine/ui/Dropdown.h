#pragma once
// A choice of one option from a list that opens on a click. The closed dropdown shows the chosen
// option's text (and image) in its caption; opening it builds the list from `template` (an
// inactive child laid out as the open list, usually a scroll view) by copying its `item` row (a
// Toggle with a Text, and an Image named "Icon" for options with one) once per option. The open
// list draws in front of everything, over a clear blocker that closes it when pressed. Choosing a
// row sets `value`, which raises `onValueChanged` when it changes, as setting it from code does.
//
//   Dropdown: {template: List, item: List/Viewport/Content/Item, captionText: Label,
//              options: [Easy, Normal, {text: Hard, image: kit/icon_crown}], onValueChanged: Settings.SetLevel}

#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace tartlet {

class Canvas;
class Image;
class Text;
class Toggle;

struct DropdownOption {
    std::string text;
    SpriteRef image;
};

template <>
struct DataReader<DropdownOption> {
    static void Read(const DataNode& node, DropdownOption& out, LoadContext& context);
};

class Dropdown : public Selectable, public IPointerClick {
public:
    /// How far in front of their canvas the open list and its blocker sort.
    static constexpr int kListSortingOffset = 30000;

    static void Describe(Schema<Dropdown>& schema);

    Callback<int> onValueChanged;

    int value() const { return value_; }
    void value(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    const std::vector<DropdownOption>& options() const { return options_; }
    void options(std::vector<DropdownOption> list);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    bool isExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    void OnPointerClick(PointerData& pointer) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void Set(int index, bool notify);
    Object* MakeBlocker(Canvas& canvas, int order);
    void FillList(Object& list);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Object> template_;
    Ref<Toggle> item_;
    Ref<Object> list_;
    Ref<Object> blocker_;
};

}  // namespace tartlet
