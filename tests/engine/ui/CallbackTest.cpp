// Calls bound in data: found by path or up the parents, by type or base name, with an argument or
// the event's value; a call that cannot be made is a load error at its line.
#include "Journal.h"
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace tartlet::testing {
namespace {

class BoundCalls : public UiTest {
protected:
    BoundCalls() { journal.clear(); }
    using Lines = std::vector<std::string>;
};

TEST_F(BoundCalls, ReachTheirTargetsInOrderThenTheListeners) {
    LoadUi(R"(      - name: Panel
        Ear: {}
        children:
          - name: Go
            Image: {}
            Button:
              onClick: [Ear.Clicked, {target: ../../Other, call: Ear.Number, arg: 3}, "../../Other:Ear.Clicked",
                        "/Canvas/Other:Graphic.SetNativeSize"]
          - {name: Switch, Image: {}, Toggle: {onValueChanged: [Ear.Heard, {target: ../../Other, call: Ear.Words}]}}
      - {name: Other, Ear: {}, Image: {}}
)");
    ASSERT_NE(Find("Canvas/Panel/Go"), nullptr) << (logged_.empty() ? "" : logged_.back());
    Button& button = *Find("Canvas/Panel/Go")->GetComponent<Button>();
    button.onClick.Add([] { journal.push_back("listener"); });
    button.Click();
    EXPECT_EQ(journal, (Lines{"Panel clicked", "Other 3", "Other clicked", "listener"}));
    journal.clear();
    // The event's value reaches an operation that takes one, converted to its type.
    Find("Canvas/Panel/Switch")->GetComponent<Toggle>()->isOn(true);
    EXPECT_EQ(journal, (Lines{"Panel on", "Other 'true'"}));

    // A target destroyed since is an engine fault for that call alone.
    engine_->Destroy(Find("Canvas/Other"));
    Step();
    journal.clear();
    Log::ResetFaultCount();
    button.Click();
    EXPECT_EQ(journal, (Lines{"Panel clicked", "listener"}));
    EXPECT_EQ(Log::FaultCount(), 3);
}

struct BadCall {
    const char* call;
    const char* error;
};

class BadBoundCalls : public BoundCalls, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadBoundCalls, FailTheLoadAtTheirLine) {
    const BadCall& row = GetParam();
    LoadScene("Bad", std::string("objects:\n  - name: Go\n    Ear: {}\n    Button:\n      onClick: ") + row.call +
                         "\n  - {name: Other, Ear: {}}\n");
    ASSERT_FALSE(logged_.empty()) << row.call;
    EXPECT_NE(logged_.back().find("Bad.yaml:5: "), std::string::npos) << logged_.back();
    EXPECT_NE(logged_.back().find(row.error), std::string::npos) << logged_.back();
    EXPECT_EQ(Find("Go"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadBoundCalls,
                         ::testing::Values(BadCall{"Nope.Do", "unknown component 'Nope'"},
                                           BadCall{"Ear.Nope", "Ear has no operation 'Nope'"},
                                           BadCall{"Image.SetNativeSize", "no Image on this object or its parents"},
                                           BadCall{"../Missing:Ear.Clicked", "no object at '../Missing'"},
                                           BadCall{"/Other:Button.Click", "'/Other' has no component 'Button'"},
                                           BadCall{"{call: Ear.Clicked, arg: 1}", "Ear.Clicked takes no argument"},
                                           BadCall{"Ear.Number", "Ear.Number needs an argument"},
                                           BadCall{"Clicked", "a call is written Component.Operation"}));

}  // namespace
}  // namespace tartlet::testing
