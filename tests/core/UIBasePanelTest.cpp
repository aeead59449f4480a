// Which panel is on screen: the queue and its two forms, the shared dimmer, the hide clip, panels
// that leave with their scene, and what the back key does to the current panel.
#include "CoreFixture.h"

#include "core/panels/UIBackPanel.h"
#include "core/panels/UIBasePanel.h"
#include "core/panels/UINotificationPanel.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"

#include <functional>

namespace tartlet::testing {
namespace {

/// A panel whose show hook a test can set.
class HookPanel : public UIBasePanel {
public:
    // Passes only the base fields on, so scene text can set isModal, needBack and BackBehaviour
    // here, while onShow and shows are set from code.
    static void Describe(Schema<HookPanel>& schema) { DescribeBase(schema); }
    std::function<void()> onShow;
    // Rises on each OnShow, so a Show that is ignored leaves it unchanged.
    int shows = 0;

protected:
    // Counts before the hook runs, so the hook already sees the new number. An empty std::function
    // throws when called, hence the test.
    void OnShow() override {
        ++shows;
        if (onShow) onShow();
    }
};
TARTLET_COMPONENT(HookPanel)

class Panels : public CoreTest {
protected:
    // Dereferences engine_ while the fixture is being constructed, so CoreTest must have set it by
    // the end of its own constructor.
    AnimationSystem animation_{*engine_};

    // Loads the scene that most tests here share. The panels begin inactive so that a test decides
    // who shows first, while Dimmer begins active because it has to run once to publish itself.
    // Pop is the one panel with an Animator, so its hiding takes time; the others hide at once.
    void Start() {
        LoadScene("Panels",
                  "objects:\n"
                  "  - {name: Dimmer, UIBackPanel: {needBack: false}}\n"
                  "  - {name: A, active: false, HookPanel: {needBack: true, BackBehaviour: ClosePanel}}\n"
                  "  - {name: B, active: false, HookPanel: {needBack: true}}\n"
                  "  - {name: C, active: false, HookPanel: {needBack: true}}\n"
                  "  - {name: Tip, active: false, HookPanel: {isModal: false}}\n"
                  "  - {name: Pop, active: false, HookPanel: {}, Animator: {use: kit/Popup}}\n");
        // Reports each line logged so far as a failure, so that a scene that loaded with
        // complaints does not pass as a good starting point.
        for (const std::string& line : logged_) ADD_FAILURE() << line;
    }

    // Takes only the names of objects that carry a HookPanel. Dimmer carries a UIBackPanel
    // instead, so tests ask about it through Shown.
    HookPanel& P(const std::string& name) { return *Find(name)->GetComponent<HookPanel>(); }
    bool Shown(const std::string& name) { return Find(name)->activeSelf(); }
    // Gives "none" when no panel holds the slot. That is not an object's name, so P(Current()) may
    // be used only while a panel is current.
    std::string Current() { return UIBasePanel::current() ? UIBasePanel::current()->object().name() : "none"; }
};

TEST_F(Panels, QueuedPanelsShowInTheirOrderAndShowNextInterrupts) {
    Start();
    P("A").Show();
    P("B").ShowQueue();
    P("C").ShowNext();  // A steps aside for C, and comes back after it
    EXPECT_EQ(Current(), "C");
    EXPECT_FALSE(Shown("A"));

    const std::vector<std::string> order = {"A", "B"};
    for (const std::string& next : order) {
        // Hides whichever panel is current, C in the first pass and A in the second. A returns
        // ahead of B although B was queued before A was interrupted.
        P(Current()).Hide();
        EXPECT_EQ(Current(), next);
        EXPECT_TRUE(Shown(next));
    }
    P("B").Hide();
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(UIBasePanel::HaveQueue());
}

TEST_F(Panels, OneDimmerStaysUpWhilePanelsWait) {
    Start();
    EXPECT_FALSE(Shown("Dimmer")) << "a dimmer publishes itself and hides";
    P("A").Show();
    P("B").ShowQueue();
    P("C").ShowQueue();
    EXPECT_TRUE(Shown("Dimmer"));
    EXPECT_EQ(Current(), "A") << "the dimmer never takes the current slot";
    P("A").Hide();
    EXPECT_TRUE(Shown("Dimmer")) << "B waited, so the dimmer stays";
    EXPECT_EQ(Current(), "B");
    P("B").Hide();  // C was still waiting at this Hide
    EXPECT_TRUE(Shown("Dimmer"));
    // Nothing waits behind C, so this is the first Hide in the test that may take the dimmer down.
    P("C").Hide();
    EXPECT_FALSE(Shown("Dimmer"));
}

TEST_F(Panels, AShowHookThatQueuesAndADestroyedEntryDoNotStallTheQueue) {
    Start();
    P("A").Show();
    P("B").ShowQueue();
    P("C").ShowQueue();
    // B, shown next, queues Pop from its hook; the entry for B must be gone by then.
    P("B").onShow = [this] { P("Pop").ShowQueue(); };
    // Shows B from inside the Hide of A, so B's hook adds Pop to the queue while the queue is
    // being advanced.
    P("A").Hide();
    EXPECT_EQ(Current(), "B");
    // The two entries are C and Pop. Three would mean that B was still listed while its own hook
    // ran.
    EXPECT_EQ(UIBasePanel::Queue().size(), 2u);

    // C is destroyed while its entry still waits ahead of Pop, so the next Hide meets a dead entry
    // first and has to go on to Pop.
    engine_->Destroy(Find("C"));
    Frames(1);
    P("B").Hide();
    EXPECT_EQ(Current(), "Pop") << "the destroyed C is skipped";
}

TEST_F(Panels, TheHideClipEndsTheHidingAndAReShownPanelStays) {
    Start();
    P("Pop").Show();
    P("A").ShowQueue();
    Frames(30);
    P("Pop").Hide();
    // Three frames are too few for the clip to end. Pop has already given up the current slot but
    // is still active, and A must not come up before the clip is over.
    Frames(3);
    EXPECT_TRUE(Shown("Pop")) << "still shrinking";
    EXPECT_EQ(Current(), "none");
    Frames(30);
    EXPECT_FALSE(Shown("Pop"));
    EXPECT_EQ(Current(), "A") << "the clip's end pulled the waiting panel";

    P("A").Hide();
    P("Pop").Show();
    P("B").ShowQueue();
    Frames(30);
    P("Pop").Hide();
    Frames(3);
    // Showing Pop again has to cancel the hiding that is under way. The 60 frames that follow are
    // twice the 30 that were enough to finish it above, so a leftover end of the clip would switch
    // Pop off or pull B.
    P("Pop").Show();  // back before the clip ended
    Frames(60);
    EXPECT_TRUE(Shown("Pop"));
    EXPECT_EQ(Current(), "Pop");
    EXPECT_FALSE(Shown("B"));
}

TEST_F(Panels, NonModalAndModalRulesForShowAndHide) {
    Start();
    P("A").Show();
    P("B").ShowQueue();
    P("Tip").Show();
    // Shows Tip again without a Hide between. OnShow runs a second time, unlike for the modal A
    // below, whose repeated Show is ignored.
    P("Tip").Show();
    EXPECT_EQ(P("Tip").shows, 2) << "a visible non-modal panel shows again";
    EXPECT_EQ(Current(), "A");
    P("Tip").Hide();
    EXPECT_FALSE(Shown("B")) << "a non-modal panel never pulls a waiting one";

    P("A").Show();
    EXPECT_EQ(P("A").shows, 1) << "showing the current panel does nothing";
    UIBasePanel::ClearQueue();  // else A's hiding below would pull B
    P("C").Show();
    EXPECT_EQ(Current(), "C");
    P("A").Hide();
    EXPECT_EQ(Current(), "C") << "hiding a panel that is not current leaves the slot";

    UIBasePanel::HideAll();
    for (const char* name : {"A", "B", "C"}) EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(Panels, TheBackKeyDoesWhatTheCurrentPanelAsks) {
    Start();
    EXPECT_EQ(UIBasePanel::ApplyBack(), BackOutcome::NoPanel);
    struct Case {
        BackBehaviour behaviour;
        BackOutcome outcome;
        bool stillShown;
    };
    // One row for each behaviour tried: what ApplyBack must return, and whether B is still up
    // afterwards. Only ClosePanel hides the panel itself; the others leave that to whoever reads
    // the outcome or listens to the callback.
    const Case cases[] = {
        {BackBehaviour::Nothing, BackOutcome::Ignored, true},
        {BackBehaviour::ClosePanel, BackOutcome::Closed, false},
        {BackBehaviour::ShowDialogue, BackOutcome::ShowDialogue, true},
        {BackBehaviour::Callback, BackOutcome::CallbackRaised, true},
    };
    int callbacks = 0;
    // Stays attached through all four rows, so the final count of 1 also shows that the other
    // three behaviours do not raise it.
    P("B").BackCallback.Add([&] { ++callbacks; });
    for (const Case& test : cases) {
        P("B").backBehaviour = test.behaviour;
        P("B").Show();
        EXPECT_EQ(UIBasePanel::ApplyBack(), test.outcome);
        EXPECT_EQ(Shown("B"), test.stillShown);
        // Lets the next row start from a hidden panel. After ClosePanel B is hidden already, and
        // this second Hide must do no harm.
        P("B").Hide();
    }
    EXPECT_EQ(callbacks, 1);

    // Once the current panel's scene is gone, nothing is current.
    P("A").Show();
    // Replaces the scene while A is still current, without a Hide, so the slot has to be emptied
    // by the panel's going away.
    LoadScene("Empty", "objects: []\n");
    EXPECT_EQ(UIBasePanel::ApplyBack(), BackOutcome::NoPanel);
}

TEST_F(Panels, AModalToastCompletesItsHidingOnce) {
    // A toast misconfigured as modal, with no animator: its hiding must pull one waiting panel.
    LoadScene("Toast",
              "objects:\n"
              "  - {name: A, active: false, HookPanel: {}}\n"
              "  - {name: B, active: false, HookPanel: {}}\n"
              "  - {name: Toast, active: false, UINotificationPanel: {isModal: true}}\n");
    auto& toast = *Find("Toast")->GetComponent<UINotificationPanel>();
    toast.Show("NoSuchTerm", 200);
    Find("A")->GetComponent<HookPanel>()->ShowQueue();
    Find("B")->GetComponent<HookPanel>()->ShowQueue();
    // Called by hand, as the toast has no animator to raise it. If the hiding were completed
    // twice, the second completion would pull B as well as A.
    toast.AnimEventClosePanel();
    EXPECT_TRUE(Find("A")->activeSelf());
    EXPECT_FALSE(Find("B")->activeSelf()) << "B waits for A";
}

TEST_F(Panels, AToastShowsATermTranslatedAndAMadeTextAsItIs) {
    Terms terms;
    terms.Add("English", {{"MemberGroup", "You are in a clan already"}});
    // The engine is given the address of a local, so the service is taken back at the end of the
    // test, before terms is destroyed.
    engine_->SetService<Terms>(&terms);
    LoadScene("Toast",
              "objects:\n"
              "  - name: Toast\n"
              "    active: false\n"
              "    UINotificationPanel: {isModal: false, label: Label}\n"
              "    children: [{name: Label, Text: {text: \"\"}}]\n");
    auto& toast = *Find("Toast")->GetComponent<UINotificationPanel>();
    const Text& label = *Find("Toast/Label")->GetComponent<Text>();
    toast.Show("MemberGroup", 0);
    EXPECT_EQ(label.text(), "You are in a clan already");
    toast.Show("Reach level 50 first", 0);  // a pattern the caller filled in
    EXPECT_EQ(label.text(), "Reach level 50 first");
    // The term set by the first Show must be gone, or the label would still be tied to MemberGroup
    // while showing other text.
    EXPECT_TRUE(label.term().empty());
    // Looking the made text up as a term would log it as missing. The message after << is
    // evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(logged_.empty()) << logged_.front();
    engine_->SetService<Terms>(nullptr);
}

}  // namespace
}  // namespace tartlet::testing
