/*
 * Runs reactions in a small room and checks how long each holds its ReactionCollection. A test
 * calls React on a collection, steps frames or seconds, and reads Reacting until the reaction lets
 * go: by arriving, by running out its time, or by a call to Finish. The event tests cover the
 * EventTable, which ties the names used in a sequence to handlers, both alone and with clips.
 */
#include "PetFixture.h"
#include "engine/anim/SequenceAsset.h"
#include "engine/ui/Text.h"
#include "pet/reactions/EventTable.h"
#include "pet/reactions/InputBlocker.h"
#include "pet/reactions/ReactionCollection.h"
#include "pet/reactions/RoomServices.h"
#include "pet/reactions/SequenceEvents.h"
#include "pet/reactions/SimpleReactions.h"
#include "pet/reactions/TimedReactions.h"

namespace tartlet::testing {
namespace {

// The collections name their reactions by relative path, and the tests look objects up by name
// under Room, so a rename here must be made there as well. The table on Stage lists Cheer from the
// start; the one on Events starts empty.
const std::string kRoom =
    "  - {name: Camera, tag: MainCamera, Camera: {orthographicSize: 9.6}}\n"
    "  - name: Room\n    Ticker: {}\n    children:\n"
    "      - {name: Fridge, at: [2, 0]}\n"
    "      - {name: Far, at: [2.02, 0]}\n"
    "      - {name: ToFridge, CameraTweenReaction: {Target: ../Fridge}}\n"
    "      - {name: ToFar, CameraTweenReaction: {Target: ../Far}}\n"
    "      - {name: OneTag, TooltipReaction: {tooltipDuration: 1, textTags: [Hello]}}\n"
    "      - {name: Later, TimePassedReaction: {LocalizationKey: NoSuchTerm}}\n"
    "      - {name: Talk, TalkingReaction: {dialogName: Hi}}\n"
    "      - {name: Move, ReactionCollection: {reactions: [../ToFridge]}}\n"
    "      - {name: MoveFar, ReactionCollection: {reactions: [../ToFar]}}\n"
    "      - {name: Tip, ReactionCollection: {reactions: [../OneTag]}}\n"
    "      - {name: Caption, ReactionCollection: {reactions: [../Later]}}\n"
    "      - {name: Dialog, ReactionCollection: {reactions: [../Talk]}}\n"
    "      - {name: Stage, Director: {sequence: pet/RoomSequence}, EventTrack: {}, EventTable: {m_Entries: [{m_Key: "
    "Cheer}]}}\n"
    "      - {name: Play, SequenceReaction: {sequenceDirector: ../Stage}}\n"
    "      - {name: Show, ReactionCollection: {reactions: [../Play]}}\n"
    "      - name: Services\n"
    "        children:\n"
    "          - {name: TimePassed, TimePassedManager: {TextArea: Label}, children: [{name: Label, Text: {}}]}\n"
    "          - {name: Events, EventTable: {}}\n";

class ReactionKindsTest : public PetTest {
protected:
    void SetUp() override {
        StartPet(kRoom);
        Frames(1);
    }
    ReactionCollection& Collection(const char* name) {
        return *Find(std::string("Room/") + name)->GetComponent<ReactionCollection>();
    }
    glm::vec3 CameraAt() { return Find("Camera")->position(); }
};

// The move is a distance a frame: 0.5 of 2 is four frames, and the fifth finds it there.
TEST_F(ReactionKindsTest, AnUntimedCameraMoveArrivesInItsFifthFrameAndBlocksInputMeanwhile) {
    struct Row {
        const char* collection;
        float endX;
    };
    // 2.02 away it stops 0.02 short, inside its threshold.
    for (Row row : {Row{"Move", 2.0f}, Row{"MoveFar", 2.0f}}) {
        // Both rows use the same camera, so it goes back to x = 0 first; its depth is kept.
        Find("Camera")->position({0, 0, CameraAt().z});
        auto& collection = Collection(row.collection);
        collection.React();
        Frames(1);  // the delay of 0 ends a frame later
        EXPECT_TRUE(InputBlocker::IsBlocked());
        // The count starts after the delay frame. The limit of 20 turns a move that never ends
        // into a failed count instead of a hang.
        int frames = 0;
        while (collection.Reacting() && frames < 20) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, 5) << row.collection;
        EXPECT_NEAR(CameraAt().x, row.endX, 1e-4f) << row.collection;
        EXPECT_FALSE(InputBlocker::IsBlocked());
    }
}

TEST_F(ReactionKindsTest, ATooltipOfOneEntryShowsNothingButStillTakesItsTime) {
    auto& tip = Collection("Tip");
    tip.React();
    // The two looks are at 0.5 s and 1.1 s, on either side of the tooltipDuration of 1.
    Seconds(0.5f);
    EXPECT_TRUE(tip.Reacting());
    Seconds(0.6f);
    EXPECT_FALSE(tip.Reacting());
}

TEST_F(ReactionKindsTest, ACaptionWithoutItsTermTypesTheDefaultALetterAtATime) {
    auto& caption = Collection("Caption");
    caption.React();
    // The default caption is 19 characters long, spaces included. Half a second in, more than 3
    // and fewer than 19 must stand there, which rules out both a late start and the whole text
    // shown at once.
    Seconds(0.5f);
    auto* label = Find("Room/Services/TimePassed/Label")->GetComponent<Text>();
    EXPECT_GT(label->text().size(), 3u);
    EXPECT_LT(label->text().size(), 19u);
    Seconds(0.6f);
    EXPECT_EQ(label->text(), "A few moments later");
    EXPECT_FALSE(caption.Reacting());
}

TEST_F(ReactionKindsTest, ATalkHoldsItsCollectionUntilTheDialogFinishesIt) {
    auto& dialog = Collection("Dialog");
    int completed = 0;
    auto* talk = Find("Room/Talk")->GetComponent<TalkingReaction>();
    talk->OnComplite.Add([&] { ++completed; });
    dialog.React();
    // Time alone does not end the talk, as these three seconds show; Finish does, at once and
    // without another frame.
    Seconds(3);
    EXPECT_TRUE(dialog.Reacting());
    talk->Finish();
    EXPECT_FALSE(dialog.Reacting());
    EXPECT_EQ(completed, 1);
}

TEST_F(ReactionKindsTest, AnEventTableAddsAKeyOnceWhenAsked) {
    auto* table = Find("Room/Services/Events")->GetComponent<EventTable>();
    // With true a missing key is added, and asking again gives back the same entry, so its index
    // stays 0. With false a missing key gives null and the table stays at one entry.
    auto* event = table->GetEvent("door", true);
    ASSERT_TRUE(event);
    EXPECT_EQ(table->GetEvent("door", true), event);
    EXPECT_EQ(table->IndexOf(event), 0);
    EXPECT_EQ(table->GetEvent("window", false), nullptr);
    EXPECT_EQ(table->m_Entries.size(), 1u);
}

// The room's sequence raises its events by name as it plays and the reaction waits it out.
TEST_F(ReactionKindsTest, ASequenceHoldsItsCollectionForItsLengthAndRaisesItsEvents) {
    int cheers = 0;
    Find("Room/Stage")->GetComponent<EventTable>()->GetEvent("Cheer", false)->Add([&] { ++cheers; });
    auto& show = Collection("Show");
    show.React();
    // The looks are at 1.0, 1.4, 3.1 and 3.3 s, on both sides of the cheer at 1.2 s and of the end
    // at 3.2 s.
    Seconds(1.0f);
    EXPECT_TRUE(show.Reacting());
    EXPECT_EQ(cheers, 0);
    Seconds(0.4f);  // the cheer is at 1.2 s
    EXPECT_EQ(cheers, 1);
    Seconds(1.7f);
    EXPECT_TRUE(show.Reacting());
    Seconds(0.2f);  // the last event clip ends at 3.2 s; a frame more for the delay of 0
    EXPECT_FALSE(show.Reacting());
    EXPECT_EQ(cheers, 1);
}

// A clip's step comes from the track's table, which it never grows; a preview frame or a name
// the table lacks plays nothing.
TEST_F(ReactionKindsTest, AnEventClipRaisesItsEventOnlyOnAPlayingFrameAndItsTrackNamesItsClips) {
    using namespace SequenceEvents;
    Object& stage = *Find("Room/Stage");
    auto* table = stage.GetComponent<EventTable>();
    int cheers = 0;
    table->GetEvent("Cheer", false)->Add([&] { ++cheers; });
    // Of these four starts only the first raises Cheer: the second is a preview frame, the third
    // names a key the table lacks, and the fourth has an empty name.
    EventClip{"Cheer"}.CreatePlayer(stage).OnClipStart({});
    EventClip{"Cheer"}.CreatePlayer(stage).OnClipStart({.evaluating = true});
    EventClip{"Nobody"}.CreatePlayer(stage).OnClipStart({});
    EventClip{""}.CreatePlayer(stage).OnClipStart({});
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(table->m_Entries.size(), 1u);

    SequenceTrack track;
    track.kind = SequenceTrack::Kind::Calls;
    // The mixer lists one name per clip in track order. The clip without an argument still takes
    // its place there, under a placeholder name, so the list keeps the length of the track.
    SequenceClip named, unnamed;
    named.operation = unnamed.operation = EventTrack::kOperation;
    named.argument = Value(std::string("Cheer"));
    track.clips = {named, unnamed};
    EXPECT_EQ(EventTrack::CreateMixer(track), (std::vector<std::string>{"Cheer", "<<Empty>>"}));
}

}  // namespace
}  // namespace tartlet::testing
