// The catalogue download from the maker's server: the address asked, a catalogue that replaces
// the one in the editor, and the answers that leave it as it was.
#include "../engine/EngineFixture.h"

#include "engine/core/Object.h"
#include "match3/levels/LevelManager.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using tartlet::WebCallback;
using tartlet::WebRequestId;
using tartlet::WebRequestOptions;
using tartlet::WebResponse;

/// Answers every GET with `answer` on the next poll.
class MakerServer : public tartlet::WebClient {
public:
    // The answer is copied when the request is made, so changing it later does not touch a request
    // already waiting. Ids count up from 1, which keeps them apart from the 0 of the calls that
    // send nothing.
    WebRequestId Get(const std::string& url, WebCallback done, WebRequestOptions) override {
        asked.push_back(url);
        pending.emplace_back(std::move(done), answer);
        return asked.size();
    }
    WebRequestId PostForm(const std::string&, const tartlet::FormFields&, WebCallback, WebRequestOptions) override {
        return 0;
    }
    WebRequestId GetImage(const std::string&, WebCallback, WebRequestOptions) override { return 0; }
    bool Cancel(WebRequestId) override { return false; }
    void Poll() override {
        // The list is moved out before the callbacks run, because a callback may call Get and add
        // to pending. Such a request then waits for the next Poll instead of disturbing this loop.
        auto ready = std::move(pending);
        pending.clear();
        for (auto& [done, response] : ready) done(response);
    }
    std::size_t pendingCount() const override { return pending.size(); }

    WebResponse answer;
    std::vector<std::string> asked;
    std::vector<std::pair<WebCallback, WebResponse>> pending;
};

// Two levels in the first chapter and one in the second, so that both the chapter count and the
// level count show that this catalogue was taken.
constexpr const char* kTwoChapters =
    "<xml version=\"11.01\"><chapters>"
    "<chapter><level_data><level index=\"0\"/><level index=\"1\"/></level_data></chapter>"
    "<chapter><level_data><level index=\"0\"/></level_data></chapter>"
    "</chapters></xml>";

class LevelDownloadTest : public tartlet::testing::EngineTest {
protected:
    void SetUp() override {
        settings_.Set("web.host", "http://maker.test/");
        // The services are registered before the scene loads, so LevelManager can find them from
        // the start.
        engine_->SetService<tartlet::WebClient>(&web_);
        engine_->SetService<tartlet::Settings>(&settings_);
        LoadScene("Editor", "objects:\n  - {name: Levels, LevelManager: {}}\n");
        // Kept like the app's root, so that the catalogue outlives the reload that follows it.
        engine_->KeepAcrossLoads(*Find("Levels"));
        levels_ = LevelManager::inst.get();
        ASSERT_TRUE(levels_);
    }

    // The request is only queued by LoadFromServer. Each turn delivers waiting answers and then
    // steps one frame, and four turns leave room for the reload that follows a good catalogue.
    void Download() {
        levels_->LoadFromServer();
        for (int frame = 0; frame < 4; ++frame) {
            web_.Poll();
            Frames(1);
        }
    }

    bool Logged(const std::string& part) const {
        return std::any_of(logged_.begin(), logged_.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    MakerServer web_;
    tartlet::Settings settings_;
    LevelManager* levels_ = nullptr;
};

TEST_F(LevelDownloadTest, ACatalogueReplacesTheOneBeingEdited) {
    web_.answer.status = 200;
    web_.answer.body = kTwoChapters;
    Download();
    ASSERT_EQ(web_.asked.size(), 1u);
    // Only the beginning is compared, since the value after u= is left open.
    EXPECT_TRUE(web_.asked[0].starts_with("http://maker.test/vantor/11.01level.txt?u=")) << web_.asked[0];
    EXPECT_EQ(levels_->chaptersCount(), 2);
    EXPECT_EQ(levels_->GetLevelsCount(0), 2);
}

TEST_F(LevelDownloadTest, AMissingVersionAnEmptyAnswerOrAFailureChangeNothing) {
    const LevelManager::RootData before = levels_->data;
    struct Case {
        int status;
        const char* body;
        const char* error;
        const char* logged;
    };
    // Four ways to get no catalogue: an HTTP error, a success with an empty body, no connection at
    // all (status 0 with an error text) and a body that does not parse. Each has its own log line.
    for (Case answer : {Case{404, "Not Found", "HTTP 404", "this version not found"}, Case{200, "", "", "text == null"},
                        Case{0, "", "could not connect", "could not connect"},
                        Case{200, "<nonsense", "", "LevelManager.LoadFromString"}}) {
        // Lines from the case before must go, or they could satisfy the check for this one.
        logged_.clear();
        web_.answer = {answer.status, answer.error, answer.body, ""};
        Download();
        // The whole catalogue is compared with the copy taken at the start, so damage done by one
        // case would also show in those after it.
        EXPECT_EQ(levels_->data, before) << answer.logged;
        EXPECT_TRUE(Logged(answer.logged)) << answer.logged;
    }
}

}  // namespace
