// The back key on the map: it asks before quitting, acts on the panel that is up, and ignores a
// second press within 0.4 s of real time; the start-up wallet comes from the game data, and
// without it a new player gets the save's own amount.
#include "CoreFixture.h"

#include "core/panels/UIGenericModalPanel.h"
#include "core/save/GameSave.h"
#include "core/startup/ExitHandler.h"
#include "core/startup/QuitRequest.h"
#include "engine/anim/AnimationSystem.h"
#include "meta/map/UIMap.h"

#include <gtest/gtest.h>

namespace tartlet::testing {
namespace {

class BackKey : public CoreTest {
protected:
    AnimationSystem animation_{*engine_};

    void Start() {
        LoadScene(
            "Map",
            "objects:\n"
            "  - {name: Map, UIMap: {modalPanel: /Quit}, ExitHandler: {}}\n"
            "  - {name: Quit, active: false, UIGenericModalPanel: {needBack: true, BackBehaviour: ClosePanel}}\n");
        Frames(1);
    }
    void Back() {
        InputFrame input;
        input.backPressed = true;
        engine_->Frame(kStep, input);
    }
    bool QuitShown() { return Find("Quit")->activeSelf(); }
};

TEST_F(BackKey, OnTheMapItAsksThenClosesTheQuestionAndIgnoresQuickRepeats) {
    Start();
    Back();
    ASSERT_TRUE(QuitShown());
    Frames(static_cast<int>(0.2f / kStep));
    Back();  // 0.2 s later: ignored
    EXPECT_TRUE(QuitShown());
    Frames(static_cast<int>(0.3f / kStep));
    Back();  // past the 0.4 s guard: the question is the current panel, and closes
    EXPECT_FALSE(QuitShown());
}

TEST_F(BackKey, AcceptingTheQuestionAsksTheAppToQuit) {
    Start();
    Back();
    ASSERT_TRUE(QuitShown());
    EXPECT_FALSE(QuitRequest::Requested(*engine_));
    Find("Quit")->GetComponent<UIGenericModalPanel>()->AcceptClicked();
    EXPECT_TRUE(QuitRequest::Requested(*engine_));
}

TEST_F(BackKey, ANewPlayersWalletComesFromTheGameDataElseTheSavesOwnAmount) {
    struct Case {
        const char* gameData;
        int money;
    };
    for (const Case& c : {Case{"      - use: core/GameData\n", 800}, Case{"", 2000}}) {
        LoadScene("Start", std::string("objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n") +
                               c.gameData + "      - use: core/GameSave\n");
        ASSERT_TRUE(GameSave::inst);
        EXPECT_EQ(GameSave::inst->numMoney(), c.money) << c.gameData;
    }
}

}  // namespace
}  // namespace tartlet::testing
