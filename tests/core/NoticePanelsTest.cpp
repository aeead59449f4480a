// The message bar keeps its message across scenes until OK; the no-internet panel shows only in
// the start-up scene; of two offline checks in a row only the second one's panel opens.
#include "CoreFixture.h"

#include "core/panels/UIMessagePanel.h"
#include "core/panels/UIMsgPanel.h"
#include "core/panels/UINoInternetPanel.h"
#include "core/panels/UIPopupQuestion.h"
#include "engine/ui/Text.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <gtest/gtest.h>

namespace tartlet::testing {
namespace {

/// Answers every GET on the next Poll, with success or with an error.
class ProbeWeb : public WebClient {
public:
    // The address is ignored, so no request leaves the process. Ids count from 1 and start over
    // after a Poll, which is enough here because Cancel never looks one up.
    WebRequestId Get(const std::string&, WebCallback done, WebRequestOptions) override {
        pending.push_back(std::move(done));
        return pending.size();
    }
    WebRequestId PostForm(const std::string&, const FormFields&, WebCallback, WebRequestOptions) override { return 0; }
    WebRequestId GetImage(const std::string&, WebCallback, WebRequestOptions) override { return 0; }
    bool Cancel(WebRequestId) override { return false; }
    void Poll() override {
        // The waiting callbacks are moved out before any runs. A callback may send another Get,
        // which would grow the list during the loop; this way the new request waits for the next
        // Poll.
        auto ready = std::move(pending);
        pending.clear();
        WebResponse response;
        // The flag is read when the answer is given, not when the request is made, so a test can
        // switch it at any time before the Poll.
        response.status = online ? 200 : 0;
        if (!online) response.error = "offline";
        for (auto& done : ready) done(response);
    }
    std::size_t pendingCount() const override { return pending.size(); }

    bool online = true;
    std::vector<WebCallback> pending;
};

class NoticePanels : public CoreTest {
protected:
    NoticePanels() {
        engine_->SetService<WebClient>(&web_);
        settings_.Set("web.secondHost", "https://probe.test/");
        engine_->SetService<Settings>(&settings_);
    }

    // Answers come before the frame, so a request sent during one frame is answered at the start
    // of the next pass.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            web_.Poll();
            Frames(1);
        }
    }
    // Find also returns inactive objects, so a hidden panel can be asked about. A wrong path is
    // not caught here, so it has to exist in the scene.
    bool Active(const std::string& path) { return Find(path)->activeSelf(); }

    void Load(const std::string& scene, const std::string& text) {
        LoadScene(scene, text);
        Frames(1);  // the scene's starts
    }

    Settings settings_;
    ProbeWeb web_;
};

// The dot makes MSG point at the bar's own object, where the Text sits. The object is not marked
// inactive, so the bar has to hide itself when it starts without a message.
constexpr const char* kBar = "  - {name: Bar, UIMsgPanel: {MSG: .}, Text: {text: \"\"}}\n";

TEST_F(NoticePanels, AMessageStaysInEveryNextSceneUntilOk) {
    Load("One", std::string("objects:\n") + kBar);
    EXPECT_FALSE(Active("Bar"));
    UIMsgPanel::ShowMsg("Levels downloaded");
    EXPECT_TRUE(Active("Bar"));
    Load("Two", std::string("objects:\n") + kBar);
    ASSERT_TRUE(Active("Bar"));
    // The bar in this scene is a new object with an empty text, so the words can only come from a
    // message kept outside the scene.
    EXPECT_EQ(Find("Bar")->GetComponent<Text>()->text(), "Levels downloaded");
    // OK has to clear the kept message as well as hide the bar, or scene Three would show it
    // again.
    Find("Bar")->GetComponent<UIMsgPanel>()->OnClickOkBtn();
    Load("Three", std::string("objects:\n") + kBar);
    EXPECT_FALSE(Active("Bar"));
}

TEST_F(NoticePanels, TheNoInternetPanelShowsOnlyInTheStartUpScene) {
    for (const char* scene : {"Map", "Preloader"}) {
        // The two scenes have the same contents, so the scene's name alone decides the outcome. No
        // frame runs before the check: inst() is set by the load itself.
        LoadScene(scene, "objects:\n  - {name: Offline, UINoInternetPanel: {}}\n");
        ASSERT_TRUE(UINoInternetPanel::inst());
        UINoInternetPanel::inst()->CheckAndShow();
        EXPECT_EQ(Active("Offline"), std::string(scene) == "Preloader") << scene;
    }
}

TEST_F(NoticePanels, ASecondOfflineCheckReplacesTheFirst) {
    LoadScene("Map",
              "objects:\n"
              "  - {name: Net, ConnectionManager: {}}\n"
              "  - {name: Guard, UINoInternerMsg: {panel: /NoNet}}\n"
              "  - {name: NoNet, active: false, UIPopupPanel: {}}\n"
              "  - {name: Help, active: false, UIPopupPanel: {}}\n"
              "  - {name: Rate, active: false, UIPopupPanel: {isModal: false}}\n");
    UINoInternerMsg* guard = UINoInternerMsg::inst();
    ASSERT_TRUE(guard);
    guard->CheckInternet(Find("Help")->GetComponent<UIBasePanel>());
    // No Poll runs between the two calls, so the first check is still unanswered when the second
    // replaces it. Rate opens, and Help must not open late.
    guard->CheckInternet(Find("Rate")->GetComponent<UIBasePanel>());
    Step(3);
    EXPECT_FALSE(Active("Help"));
    EXPECT_TRUE(Active("Rate"));
    EXPECT_FALSE(Active("NoNet"));

    // Now the same call must open the guard's own panel in place of the one asked for.
    web_.online = false;
    guard->CheckInternet(Find("Help")->GetComponent<UIBasePanel>());
    Step(3);
    EXPECT_TRUE(Active("NoNet"));
    EXPECT_FALSE(Active("Help"));
}

TEST_F(NoticePanels, TheDrawnQuestionAnswersOnceAndADismissalIsTheSecondButton) {
    Load("Start", "objects:\n  - {name: Ask, active: false, UIPopupQuestion: {needBack: true}}\n");
    auto* question = Find("Ask")->GetComponent<UIPopupQuestion>();
    std::vector<PopupButton> answers;
    const auto record = [&answers](PopupButton button) { answers.push_back(button); };
    question->Show(PopupRequest{"T", "Text", "Page", "Agree"}, record);
    question->FirstClicked();
    // A double click must not answer twice; the first click uses up the callback.
    question->FirstClicked();
    EXPECT_FALSE(Active("Ask"));
    // Showing the question again arms it for one more answer.
    question->Show(PopupRequest{"T", "Text", "Page", "Agree"}, record);
    question->Hide();  // the back key
    // Hide has already answered with Second, so this click adds nothing and the list ends with two
    // entries, one for each Show.
    question->SecondClicked();
    EXPECT_EQ(answers, (std::vector<PopupButton>{PopupButton::First, PopupButton::Second}));
}

}  // namespace
}  // namespace tartlet::testing
