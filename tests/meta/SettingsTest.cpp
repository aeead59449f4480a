/*
 * Loads the settings panels into a test app, calls their handlers as a tap would and reads the
 * outcome from the save, static flags and recorded links. Each panel test goes through
 * StartSettings, which starts the panels and registers the fixture's own links, settings and
 * device, and then fetches one panel by name. Frames lets a panel react, while Seconds lets a hide
 * clip or a comic run on. The two comic tests skip StartSettings and build a single UIComics
 * object from inline text.
 */
#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "meta/settings/UIComics.h"
#include "meta/settings/UIRateGamePanel.h"
#include "meta/settings/UISettingsPanel.h"
#include "meta/settings/UIUpdatePanel.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/LinuxDevice.h"
#include "platform/Settings.h"

namespace tartlet::testing {
namespace {

constexpr const char* kPanels = "      - {use: meta/settings/SettingsPanels, name: Settings}\n";

// Keeps the addresses instead of opening them, so a test can count how often a panel asked.
// Returning true tells the caller that the link was opened.
class CountingLinks : public Links {
public:
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// The version is a public field that appVersion reads on each call, so a test can change it
// without registering the device again.
class VersionDevice : public Device {
public:
    const std::string& deviceId() const override { return id_; }
    std::string systemLanguage() const override { return "English"; }
    std::string platformName() const override { return "Linux"; }
    std::string appVersion() const override { return version; }
    std::string version = "1.3";

private:
    std::string id_ = "device-1";
};

class SettingsPanels : public PanelTest {
protected:
    // Needs no second call after a fixture member changes: the engine is given the addresses of
    // links_, settings_ and device_, not values read from them.
    GameSave& StartSettings() {
        GameSave& save = PanelTest::StartPanels(kPanels);
        engine_->SetService<Links>(&links_);
        settings_.Set("links.gameStore", "https://store.example.com/tartlet");
        engine_->SetService<Settings>(&settings_);
        engine_->SetService<Device>(&device_);
        return save;
    }
    // The name is a path below App/Settings, and T has to sit on that object itself, not on a
    // child.
    template <typename T>
    T& Panel(const std::string& name) {
        Object* object = Find("App/Settings/" + name);
        EXPECT_TRUE(object) << name;
        return *object->GetComponent<T>();
    }

    CountingLinks links_;
    Settings settings_;
    VersionDevice device_;
};

TEST_F(SettingsPanels, TheSoundSwitchesReadMutedAndTheIdIsOfflineWithoutServer) {
    StartSettings();
    auto& panel = Panel<UISettingsPanel>("Settings");
    // The toggle value is stored as the mute state, so true means silent. The two switches get
    // opposite values so that handlers wired to the wrong flag would show.
    panel.OnMusicToggle(true);
    panel.OnSoundToggle(false);
    EXPECT_TRUE(GameSave::musicMute());
    EXPECT_FALSE(GameSave::soudMute());
    panel.OnMusicToggle(false);
    EXPECT_FALSE(GameSave::musicMute());
    // kPanels brings no GameServer, so there is no account id to show and the word "offline" takes
    // its place.
    EXPECT_EQ(UISettingsPanel::IdText(), "offline");
}

TEST_F(SettingsPanels, TheRatePromptTakesOnePressAShowAndNeverReturnsAfterARating) {
    GameSave& save = StartSettings();
    auto& rate = Panel<UIRateGamePanel>("Rate");
    rate.EnableIfPossible();
    Frames(2);
    EXPECT_TRUE(rate.visible());
    rate.AcceptClicked(4);
    // Had this press counted, rate would read 2 and a second link would be recorded. The first
    // press alone decides both.
    rate.AcceptClicked(2);  // a second tap during the hide clip
    EXPECT_EQ(UIRateGamePanel::rate, 4);
    EXPECT_TRUE(save.isRated());
    EXPECT_EQ(links_.opened.size(), 1u);
    // The hide clip gets time to end first, so the panel staying hidden afterwards is due to the
    // stored rating and not to a clip still running.
    Seconds(1);
    rate.EnableIfPossible();
    Frames(2);
    EXPECT_FALSE(rate.visible());
}

TEST(UpdateVersions, CompareAsDecimalsAndAFailedParseStopsTheRest) {
    struct Row {
        const char *server, *client;
        double s, c;
    };
    // Versions are read as decimal numbers: "1.10" becomes 1.1 and so ranks below "1.9". An empty
    // server text counts as 0 and lets the client be read. "1.2.3" does not parse, and as the
    // server comes first the valid client "1.3" stays 0 too; in the last row the server's 1.2 is
    // already read when the client fails.
    for (Row row : {Row{"1.2", "1.3", 1.2, 1.3}, Row{"1.9", "1.10", 1.9, 1.1}, Row{"", "1.3", 0, 1.3},
                    Row{"1.2.3", "1.3", 0, 0}, Row{"1.2", "0.1.0", 1.2, 0}}) {
        auto [server, client] = UIUpdatePanel::ParseVersions(row.server, row.client);
        EXPECT_DOUBLE_EQ(server, row.s) << row.server;
        EXPECT_DOUBLE_EQ(client, row.c) << row.client;
    }
}

TEST_F(SettingsPanels, TheUpdateNoticeComesFromLevelElevenAndPaysOncePerVersion) {
    GameSave& save = StartSettings();
    // The stored 1.2 is below the device's 1.3 from the start, so in the first half only level 10
    // keeps the notice away.
    save.serverVersion("1.2");
    save.numMoney(800);
    auto& notice = Panel<UIUpdatePanel>("Update");
    save.currentLevel(10);
    notice.Init();
    Frames(2);
    EXPECT_FALSE(notice.visible());

    save.currentLevel(11);
    notice.Init();
    Frames(2);
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(Find("App/Settings/Update/Body/Lines")->children().size(), 3u);
    // The first call pays 100, taking 800 to 900, and stores the app's 1.3 as the seen version.
    // The second adds nothing, and the later Init compares 1.3 with 1.3 and stays hidden.
    notice.GetReward();
    notice.GetReward();  // a second tap during the hide clip
    EXPECT_EQ(save.numMoney(), 900);
    EXPECT_EQ(save.serverVersion(), "1.3");
    Seconds(1);
    notice.Init();
    Frames(2);
    EXPECT_FALSE(notice.visible());
}

TEST_F(SettingsPanels, TheShippedAppVersionHasItsNotice) {
    // A three-part version reads as 0 and never beats a stored one: the app's must be two-part.
    device_.version = LinuxDevice("device-1").appVersion();
    GameSave& save = StartSettings();
    // Level 11 is the lowest that the test above shows to be enough, which leaves the version as
    // the deciding condition.
    save.currentLevel(11);
    auto& notice = Panel<UIUpdatePanel>("Update");
    notice.Init();
    Frames(2);
    EXPECT_TRUE(notice.visible()) << "app version " << device_.version;
}

TEST_F(SettingsPanels, EachComicTapTravelsToTheNextMarkFasterInTheMiddle) {
    Start("      - {name: Comic, UIComics: {sliders: [2, 4], speed: 5}}\n");
    auto& comic = *Find("App/Comic")->GetComponent<UIComics>();
    // The argument is the progress between two marks: normal speed at 0, the configured speed of 5
    // halfway.
    EXPECT_FLOAT_EQ(comic.ScaleAt(0), 1);
    EXPECT_FLOAT_EQ(comic.ScaleAt(0.5f), 5);
    comic.OnTap();
    EXPECT_FLOAT_EQ(comic.nextTime, 2);
    // Half a second in, the comic is on its way to mark 2 and time runs faster. The scale belongs
    // to the whole engine, so it has to be back at 1 on arrival.
    Seconds(0.5f);
    EXPECT_GT(engine_->time().timeScale, 1);
    Seconds(2);
    EXPECT_FLOAT_EQ(engine_->time().timeScale, 1);
    EXPECT_FLOAT_EQ(comic.prevTime, 2);
    comic.OnTap();
    EXPECT_FLOAT_EQ(comic.nextTime, 4);
}

TEST_F(SettingsPanels, AComicTapAfterTheComicPlayedOnGoesToTheMarkAhead) {
    Start("      - {name: Comic, UIComics: {sliders: [2, 4, 8], speed: 5}}\n");
    auto& comic = *Find("App/Comic")->GetComponent<UIComics>();
    comic.Show();
    Seconds(5);  // past the first two marks without a tap
    // With marks 2 and 4 already passed, the target has to come from the time reached, about 5,
    // and not from the number of taps, which would give 2.
    comic.OnTap();
    EXPECT_FLOAT_EQ(comic.nextTime, 8);
}

}  // namespace
}  // namespace tartlet::testing
