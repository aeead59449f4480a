// Characters' lines: a random line of the occasion, translated, with the player's name.
#include "CoreFixture.h"

#include "core/text/DialogMan.h"
#include "engine/text/Terms.h"

namespace tartlet::testing {
namespace {

class DialogLines : public CoreTest {
protected:
    DialogLines() {
        terms_.Add("English", {{"Hint1", "Match four, {0}!"}, {"Hint2", "Plan ahead."}});
        engine_->SetService<Terms>(&terms_);
    }

    // The extra text is appended to the objects list, so it must begin with the same two-space
    // indent as the entries above it.
    DialogMan& Start(const std::string& more = "") {
        LoadScene("Map", R"(objects:
  - name: Lines
    DialogMan:
      textData:
        - {name: Hints, eventID: LoadHint, list: [Hint1, Hint2, "Hi {0}, no term here"]}
        - {name: Cheers, eventID: 1, list: [Boom]}
        - {name: Won, eventID: WinRound, list: [Hint1]}
)" + more);
        EXPECT_TRUE(DialogMan::inst());
        return *DialogMan::inst();
    }

    Terms terms_;
};

TEST_F(DialogLines, ALineIsPickedWithTheSeededRandomTranslatedAndNamed) {
    DialogMan& lines = Start();
    const std::uint64_t seed = 77;
    engine_->random().Seed(seed);
    // A second generator with the same seed predicts the picks. This holds only while GetText
    // draws exactly once per call over the same range; one more draw would shift everything after
    // it.
    Random expected(seed);
    // The first two lines are terms. The third has no term and is used as written, yet its {0} is
    // still replaced; "You" stands in while the player has no name.
    const std::string texts[] = {"Match four, You!", "Plan ahead.", "Hi You, no term here"};
    bool seen[3] = {};
    for (int draw = 0; draw < 30; ++draw) {
        const int index = expected.Range(0, 3);
        EXPECT_EQ(lines.GetText(DialogEvent::LoadHint), texts[index]) << "draw " << draw;
        seen[index] = true;
    }
    // Without this check the loop could pass on draws that never reached one of the lines.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(lines.GetText(DialogEvent::MatchBoom), "Boom") << "an occasion named by its number";

    // The second Add joins the first: Hint1 must still translate below.
    terms_.Add("English", {{"YouName", "Friend"}});
    EXPECT_EQ(lines.GetText(DialogEvent::WinRound), "Match four, Friend!") << "the unnamed player's name is a term";
}

TEST_F(DialogLines, AnOccasionWithoutLinesShowsItsName) {
    DialogMan& lines = Start();
    EXPECT_EQ(lines.GetText(DialogEvent::Rate), "Rate");
    EXPECT_TRUE(lines.GetTextList(DialogEvent::Rate).empty());
}

TEST_F(DialogLines, TheFirstManagerKeepsItsLines) {
    // Lines has nothing for Rate. Had the later manager taken over or been merged in, the text
    // would be "Plan ahead." and not the occasion's name.
    DialogMan& first = Start("  - {name: Later, DialogMan: {textData: [{eventID: Rate, list: [Hint2]}]}}\n");
    EXPECT_EQ(&first, Find("Lines")->GetComponent<DialogMan>());
    EXPECT_EQ(first.GetText(DialogEvent::Rate), "Rate");
    EXPECT_TRUE(Find("Later")->GetComponent<DialogMan>()->GetTextList(DialogEvent::Rate).empty());
}

TEST_F(DialogLines, TheShippedLinesCoverTheCloudsAndTheCheers) {
    Terms shipped;
    shipped.LoadFolder(
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "text").string());
    engine_->SetService<Terms>(&shipped);
    Object* made = engine_->Instantiate("core/DialogMan");
    ASSERT_TRUE(made);
    for (DialogEvent occasion : {DialogEvent::LoadHint, DialogEvent::MatchBoom}) {
        const auto& keys = DialogMan::inst()->GetTextList(occasion);
        EXPECT_GE(keys.size(), 3u) << EnumName(occasion);
        for (const char* language : {"English", "Russian"}) {
            shipped.SetLanguage(language);
            for (const std::string& key : keys) {
                // A term that is missing, or whose text merely repeats its key, would show the raw
                // key to the player; both fail here, in either language.
                auto text = shipped.Find(key);
                EXPECT_TRUE(text && *text != key) << key << " in " << language;
            }
        }
    }
}

}  // namespace
}  // namespace tartlet::testing
