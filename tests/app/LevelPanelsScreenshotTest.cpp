// Every panel of the level screen drawn for real, in both languages, and the header at 9:16,
// 9:20 and 3:4. The pictures land in build/screenshots/level-*.png for a person to look at; the
// test checks only that each panel is up and nothing faulted.
#include "LevelScreenApp.h"
#include "board/hud/Applause.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "board/panels/UILevelResultWin.h"
#include "board/panels/UIOutStepsPanel.h"
#include "board/panels/UIPausePanel.h"
#include "board/panels/UIStartLevelPanel.h"
#include "core/panels/UIBasePanel.h"
#include "core/stats/GameStatistic.h"
#include "engine/text/Terms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tartlet {
namespace {

using testing::LevelScreenApp;

// Added to the wait inside some openers and spent once more by the loop after every opener. At 60
// frames a second it comes to 30 frames.
constexpr float kPopTime = 0.5f;  // a panel's show clip, with room to settle

// An opener gets an app whose level has not started, so it does its own waiting and starting. It
// returns the panel whose visibility is to be checked, or null when there is none to check.
struct Shot {
    const char* name;
    std::function<UIBasePanel*(LevelScreenApp&)> open;
};

// The parameter is the language's name, which goes both to SetLanguage and into the picture's file
// name.
class LevelPanelsScreenshot : public ::testing::TestWithParam<const char*> {};

/// The level in play with a few moves made, some score and one goal met.
void Play(LevelScreenApp& app) {
    // The start panel comes up 0.5 s into the scene, so a press on Play has to wait longer than
    // that.
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(1.5f);
    // The moves matter beyond the look of the header: leaving from the pause panel asks for
    // confirmation once a move has been made, and the "leave" shot relies on it.
    GameStatistic::SendVar(StatID::Steps, 3);
    GameStatistic::SendScore(1800);
    app.Seconds(0.5f);
}

TEST_P(LevelPanelsScreenshot, EveryPanelInTheLanguage) {
    const std::string language = GetParam();
    const Shot shots[] = {
        {"start",
         [](LevelScreenApp& app) -> UIBasePanel* {
             app.Seconds(0.7f + kPopTime);
             return app.ui().StartLevelPanel.get();
         }},
        {"start-hard",
         [](LevelScreenApp& app) -> UIBasePanel* {
             // Set before the 0.5 s wait ends, so the panel opens with the level already marked
             // hard.
             LevelManager::inst->selectLevelData()->isHard = true;
             app.Seconds(0.7f + kPopTime);
             return app.ui().StartLevelPanel.get();
         }},
        {"pause",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             app.ui().OnClickPausa();
             return app.ui().PausePanel.get();
         }},
        {"leave",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             app.ui().OnClickPausa();
             // Seconds counts frames run, so it works here although the pause holds the time scale
             // at 0.
             app.Seconds(kPopTime);
             app.ui().PausePanel->OnClickExitBtn();
             return app.ui().LosLifePanel.get();
         }},
        {"out-of-moves",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             app.UseEveryMove();
             app.ui().OnEndGame();
             return app.ui().OutStepsPanel.get();
         }},
        {"win",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             GameStatistic::SendScore(3500);
             app.Seconds(0.5f);
             // The goals are met before the level ends, so that the summary settles as a win.
             app.MeetEveryGoal();
             app.ui().OnEndGame();
             app.Seconds(0.5f);
             return app.ui().SummaryPanel->winPanel.get();
         }},
        {"lose",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             app.UseEveryMove();
             // The summary is opened directly, which passes over the offer of more moves.
             app.ui().SummaryPanel->ShowPanel();
             app.Seconds(0.5f);
             return app.ui().SummaryPanel->losePanel.get();
         }},
        {"no-more-levels",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             app.ui().SummaryPanel->noMoreLevels->Show();
             return app.ui().SummaryPanel->noMoreLevels.get();
         }},
        {"skip",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             UIWinPopUp::inst->Show();
             app.ui().SkipPanel->Show();
             app.ui().ApplausePanel->PlayEffect(1);
             return app.ui().SkipPanel.get();
         }},
        {"menu",
         [](LevelScreenApp& app) -> UIBasePanel* {
             Play(app);
             UIGameMenuPopUp::inst->Show();
             // Null skips the visibility check; the picture and the fault count still cover this
             // shot.
             return nullptr;
         }},
    };
    for (const Shot& shot : shots) {
        // A new app for every shot, with its own save folder and the fault count set back to zero,
        // so one shot's state and faults don't reach the next.
        LevelScreenApp app(2);
        ASSERT_TRUE(app) << app.error();
        // The language is set before the opener runs, so the panel comes up in it.
        app->terms().SetLanguage(language);
        UIBasePanel* panel = shot.open(app);
        app.Seconds(kPopTime);
        if (panel) {
            EXPECT_TRUE(panel->visible()) << shot.name;
        }
        // EXPECT lets the remaining shots be drawn after a failure. The first picture in English
        // is level-start-English.png.
        EXPECT_TRUE(app.Screenshot("level-" + std::string(shot.name) + "-" + language + ".png")) << shot.name;
        EXPECT_EQ(Log::FaultCount(), 0) << shot.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelPanelsScreenshot, ::testing::Values("English", "Russian"));

TEST(LevelHeaderScreenshot, FitsAtThreeShapes) {
    const struct {
        const char* name;
        // The height stays at 960 and the width sets the shape: 960 * 9 / 16 = 540, 960 * 9 / 20 =
        // 432, 960 * 3 / 4 = 720.
        glm::ivec2 size;
    } shapes[] = {{"9x16", {540, 960}}, {"9x20", {432, 960}}, {"3x4", {720, 960}}};
    for (const auto& shape : shapes) {
        // The level is spelled out because the size comes after it in the constructor.
        LevelScreenApp app(2, 2, shape.size);
        ASSERT_TRUE(app) << app.error();
        Play(app);
        app.Seconds(kPopTime);
        EXPECT_TRUE(app.Screenshot(std::string("level-header-") + shape.name + ".png")) << shape.name;
        EXPECT_EQ(Log::FaultCount(), 0) << shape.name;
    }
}

}  // namespace
}  // namespace tartlet
