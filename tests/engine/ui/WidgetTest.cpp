// Widgets raise their change event when the value really changes, from a click or from code; in a
// toggle group the old toggle goes off before the new one's handler runs.
#include "Journal.h"
#include "UiFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace tartlet::testing {
namespace {

class Widgets : public UiTest {
protected:
    Widgets() { journal.clear(); }
    using Lines = std::vector<std::string>;
    Toggle& ToggleAt(const std::string& name) { return *Find("Canvas/" + name)->GetComponent<Toggle>(); }
};

TEST_F(Widgets, InAToggleGroupTheOldOneGoesOffFirst) {
    LoadUi(R"(      - {name: Group, ToggleGroup: {}}
      - {name: A, at: [-300, 0], Rect: {size: [200, 200]}, Image: {},
         Toggle: {isOn: true, group: ../Group, onValueChanged: Ear.Heard, graphic: Check}, Ear: {}, children: [{name: Check}]}
      - {name: B, Rect: {size: [200, 200]}, Image: {},
         Toggle: {group: ../Group, onValueChanged: Ear.Heard, graphic: Check}, Ear: {}, children: [{name: Check}]}
      - {name: C, at: [300, 0], Rect: {size: [200, 200]}, Image: {},
         Toggle: {group: ../Group, onValueChanged: Ear.Heard}, Ear: {}}
)");
    // Code listeners hear after the bound calls, each in the order the toggles change.
    for (const char* name : {"A", "B", "C"}) {
        ToggleAt(name).onValueChanged.Add([name](bool on) { journal.push_back(std::string("code ") + name); });
    }
    Tap({270, 480});  // B
    EXPECT_EQ(journal, (Lines{"B enter", "A off", "code A", "B on", "code B"}));
    EXPECT_FALSE(Find("Canvas/A/Check")->activeSelf());
    EXPECT_TRUE(Find("Canvas/B/Check")->activeSelf());
    journal.clear();

    ToggleAt("C").isOn(true);
    EXPECT_EQ(journal, (Lines{"B off", "code B", "C on", "code C"}));
    journal.clear();
    // Setting the same value again, or switching off the only one on, changes nothing.
    ToggleAt("C").isOn(true);
    ToggleAt("C").isOn(false);
    Tap({420, 480});  // C, which stays on
    EXPECT_EQ(journal, (Lines{"B exit", "C enter"}));
    EXPECT_TRUE(ToggleAt("C").isOn());
}

TEST_F(Widgets, ASliderSetByCodeRaisesItsEventOnce) {
    LoadUi(R"(      - name: Slider
        Rect: {size: [400, 40]}
        Image: {}
        Slider: {maxValue: 10, value: 2, onValueChanged: Ear.Number, fillRect: Fill/Bar, handleRect: Handles/Knob}
        Ear: {}
        children:
          - name: Fill
            Rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
            children: [{name: Bar, Rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
          - name: Handles
            Rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
            children: [{name: Knob, Rect: {size: [40, 40]}}]
)");
    Slider& slider = *Find("Canvas/Slider")->GetComponent<Slider>();
    int heard = 0;
    slider.onValueChanged.Add([&](float) { ++heard; });
    slider.value(5);
    slider.value(5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(journal, (Lines{"Slider 5"}));
    Step();
    // The bar reaches half way and the knob sits there.
    EXPECT_FLOAT_EQ(Find("Canvas/Slider/Fill/Bar")->GetComponent<Rect>()->size().x, 200);
    EXPECT_FLOAT_EQ(Find("Canvas/Slider/Handles/Knob")->localPosition().x, 0);

    slider.value(99);  // clamped to the maximum
    slider.SetValueWithoutNotify(3);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(slider.value(), 3);

    // Pressing three quarters along the track (the slider spans pixels 170..370).
    journal.clear();
    Press({320, 480});
    EXPECT_EQ(slider.value(), 7.5f);
    MoveTo({345, 480});
    MoveTo({380, 480});  // past the end
    Release({380, 480});
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(journal, (Lines{"Slider enter", "Slider 7.5", "Slider 8.75", "Slider exit", "Slider 10"}));
}

}  // namespace
}  // namespace tartlet::testing
