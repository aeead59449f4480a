// Creation order, self-hiding panels, destruction, and stale handles.
#include "../EngineFixture.h"

#include "engine/data/Readers.h"

namespace tartlet::testing {
namespace {

// Shared by all Recorders, so that it shows the order of hooks between objects and can still be
// read after an object is destroyed.
std::vector<std::string> journal;

/// Writes every hook it receives into the journal, prefixed with its object's name.
class Recorder : public Component {
public:
    static void Describe(Schema<Recorder>& schema) {
        schema.Field("hideSelf", &Recorder::hideSelf);
        schema.Field("hideParent", &Recorder::hideParent);
        schema.Field("other", &Recorder::other);
        schema.Operation("Ping", &Recorder::Ping);
        schema.Operation("Count", &Recorder::Count);
    }
    void Ping() { Note("Ping"); }
    void Count(int value) { Note("Count " + std::to_string(value)); }

    bool hideSelf = false;
    bool hideParent = false;
    Ref<Recorder> other;

protected:
    void OnCreated() override {
        Note("Created");
        // Deactivates the object while the scene is still being created, which is the case the
        // first two tests are about.
        if (hideSelf) object().SetActive(false);
        // Set hideParent only on an object that has a parent, since the parent is used without a
        // check.
        if (hideParent) object().parent()->SetActive(false);
    }
    void OnEnabled() override { Note("Enabled"); }
    void OnStarted() override { Note("Started"); }
    void OnFrame() override {
        // Only the first frame is noted, so a test may run several without filling the journal.
        if (!framed_) Note("Frame");
        framed_ = true;
    }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }

private:
    // Reads the name when the hook runs, so the object must still have its name during
    // OnDestroyed.
    void Note(const std::string& what) { journal.push_back(object().name() + " " + what); }
    bool framed_ = false;
};
TARTLET_COMPONENT(Recorder)

class Lifecycle : public EngineTest {
protected:
    // The journal outlives each test, so entries of the previous one are dropped before a scene is
    // loaded.
    Lifecycle() { journal.clear(); }
};

TEST_F(Lifecycle, DataOrderCreationSurvivesASelfHidingParent) {
    LoadScene("S", R"(
objects:
  - name: Panel
    Recorder: {hideSelf: true}
    children:
      - {name: Button, Recorder: {}}
      - {name: Hidden, active: false, Recorder: {}}
  - {name: Other, Recorder: {}}
)");
    // The panel hides itself in OnCreated; its child is still created, but neither is enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel Created", "Button Created", "Other Created", "Other Enabled"}));
    journal.clear();
    Frames(1);
    // Panel and Button were created but never enabled, so neither starts nor gets a frame.
    // Starting waits for the first frame and comes just before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Other Started", "Other Frame"}));

    journal.clear();
    Find("Panel")->SetActive(true);
    // The parent is enabled before its child, and neither is created a second time. Hidden stays
    // silent because its own active flag is still false.
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel Enabled", "Button Enabled"}));
    journal.clear();
    // An object inactive in the data is created inside the call that first activates it.
    Find("Panel/Hidden")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hidden Created", "Hidden Enabled"}));
}

TEST_F(Lifecycle, HidingTheParentDuringCreationStillCreatesLaterSiblings) {
    LoadScene("S", R"(
objects:
  - name: Root
    children:
      - {name: A, Recorder: {hideParent: true}}
      - {name: B, Recorder: {}}
)");
    // A switches Root off before B has had its turn. B must still be created, and since Root is
    // inactive by then, neither of them is enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"A Created", "B Created"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndHandlesGoStale) {
    // A refers to B, which comes later in the file, so references can only be resolved once the
    // objects they name are known.
    LoadScene("S", "objects:\n  - {name: A, Recorder: {other: /B}}\n  - {name: B, Recorder: {}}\n");
    Object* a = Find("A");
    ASSERT_TRUE(a);
    // A copy of the handle held by the test, used below to watch B before and after its
    // destruction.
    Ref<Recorder> b = a->GetComponent<Recorder>()->other;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->object().name(), "B");
    engine_->Destroy(&b->object());
    engine_->Destroy(&b->object());  // twice is harmless
    EXPECT_TRUE(b) << "still alive until the end of the frame";
    journal.clear();
    Frames(1);
    EXPECT_FALSE(b);
    // B was marked before the frame and still gets all of it, including its start. Only then is it
    // disabled and, last, destroyed.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A Started", "B Started", "A Frame", "B Frame", "B Disabled", "B Destroyed"}));
    // Using the stale handle is an engine fault that ends only the guarded callback.
    EXPECT_FALSE(engine_->Guard("test", [&] { b->Ping(); }));
    EXPECT_EQ(Log::FaultCount(), 1);
}

TEST_F(Lifecycle, MessagesReachDisabledComponentsOfActiveObjectsOnly) {
    // A is active with a disabled component, while B's object is itself inactive. That difference
    // decides who hears a message.
    LoadScene("S", "objects:\n  - {name: A, Recorder: {enabled: false}}\n  - {name: B, active: false, Recorder: {}}\n");
    journal.clear();
    Find("A")->SendMessage("Count", 3);
    Find("B")->SendMessage("Ping");
    Find("A")->SendMessage("NoSuchOperation");
    // B's Ping is dropped, and an operation nobody declares is passed over without harm. A's
    // message arrives with its argument although the component is disabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"A Count 3"}));
}

TEST_F(Lifecycle, TheOldSceneIsGoneBeforeTheNewOneIsCreated) {
    LoadScene("First", "objects:\n  - {name: Old, Recorder: {}}\n");
    // The file is only written here, so that the load can be asked of the engine directly and its
    // timing observed.
    Write("scenes/Second.yaml", "objects:\n  - {name: New, Recorder: {}}\n");
    journal.clear();
    engine_->LoadScene("Second");
    EXPECT_EQ(engine_->scene().name(), "First") << "a direct load waits for the end of the frame";
    Frames(1);
    // First plays its frame to the end and is torn down before New is created in the same call.
    // New has no Started entry yet, because that needs a frame of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"Old Started", "Old Frame", "Old Disabled", "Old Destroyed",
                                                 "New Created", "New Enabled"}));
}

TEST_F(Lifecycle, BadSceneFilesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"objects:\n  - {name: A, Nope: {}}\n", "S.yaml:2: unknown component 'Nope'"},
        {"objects:\n  - name: A\n    Recorder: {hideSelf: 3}\n", "S.yaml:3: expected true or false"},
        {"objects:\n  - name: A\n    Recorder: {colour: red}\n", "S.yaml:3: Recorder has no field 'colour'"},
        {"objects:\n  - {name: A, Recorder: {other: Missing}}\n", "S.yaml:2: no object at 'Missing'"},
        {"objects:\n  - {name: A, colour: red}\n", "S.yaml:2: unknown key 'colour'"},
        {"objects:\n  - {use: nothing/here}\n", "no template 'nothing/here'"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a message left by the case before cannot satisfy this
        // one.
        logged_.clear();
        journal.clear();
        LoadScene("S", c.text);
        ASSERT_FALSE(logged_.empty()) << c.text;
        EXPECT_NE(logged_.back().find(c.message), std::string::npos) << logged_.back();
        EXPECT_TRUE(journal.empty()) << "nothing of a bad scene is created";
    }
}

TEST_F(Lifecycle, TemplatesNestAndTakeOverrides) {
    Write("templates/kit/Card.yaml", R"(
name: Card
Recorder: {}
children:
  - {name: Title, Recorder: {}}
  - {name: Close, Recorder: {}}
)");
    // Shop builds on Card: it replaces the name, adds Items to the inherited children, and reaches
    // the inherited Close by its path under "set".
    Write("templates/Shop.yaml", R"(
use: kit/Card
name: Shop
children:
  - {name: Items, Recorder: {other: ../Title}}
set:
  Close: {active: false}
)");
    LoadScene("S", "objects:\n  - {use: Shop, at: [1, 2]}\n");
    Object* shop = Find("Shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->localPosition(), glm::vec3(1, 2, 0));
    // Title and Close come from Card, and Items from Shop.
    ASSERT_EQ(shop->children().size(), 3u);
    EXPECT_FALSE(Find("Shop/Close")->activeSelf());
    // The path crosses template levels: Items is written in Shop and Title in Card, yet they end
    // up as siblings.
    EXPECT_EQ(Find("Shop/Items")->GetComponent<Recorder>()->other->object().name(), "Title");
    // A clone is made from the data the original was built from.
    Object* copy = engine_->Clone(*Find("Shop/Items"), shop);
    ASSERT_TRUE(copy);
    // The copy is placed under the same parent, so its "../Title" leads to the same sibling again.
    EXPECT_EQ(copy->GetComponent<Recorder>()->other->object().name(), "Title");
}

}  // namespace
}  // namespace tartlet::testing
