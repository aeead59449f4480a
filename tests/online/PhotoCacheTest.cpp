// Friends' pictures: one download and one decode per address however many ask, the answer from a
// later frame, a sprite of the picture's own size, and no picture for bytes that are not one.

#include "../engine/EngineFixture.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprites.h"
#include "online/PhotoCache.h"
#include "platform/social/SocialNetwork.h"

#include <chrono>
#include <thread>

namespace tartlet::testing {
namespace {

// A PNG of 3 x 2 pixels.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x9d\x74\x66\x1a\x00\x00\x00\x1c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x0c\x19\xfe"
    "\x03\xc9\xff\xff\x1b\x18\x80\x2c\x2e\x11\x39\x0d\x00\x9c\xca\x0a\xdb\x96\xa5\xac\xff\x00\x00\x00\x00\x49"
    "\x45\x4e\x44\xae\x42\x60\x82",
    85);

/// Answers GetPicture from a table at the next Poll; nothing else is used here.
class PictureNetwork : public SocialNetwork {
public:
    void Init(Done, std::function<void(bool)>) override {}
    bool IsInitialized() const override { return true; }
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(std::vector<std::string>, ResultDone) override {}
    std::optional<SocialAccessToken> AccessToken() const override { return std::nullopt; }
    void Graph(std::string, GraphDone) override {}
    void AppRequest(SocialAppRequest, ResultDone) override {}
    void AppInvite(std::string, std::string, ResultDone) override {}
    void ShareLink(SocialShare, ResultDone) override {}
    void LogAppEvent(std::string_view, std::optional<double>, const AnalyticsParams&) override {}
    void LogOut() override {}
    bool CallEntry(std::string_view, std::string_view) override { return false; }
    // The answer is looked up at the time of the call and only its delivery waits, so changing
    // pictures afterwards does not alter a response already queued. An address without an entry
    // gets an error and no status.
    void GetPicture(std::string url, WebCallback done) override {
        ++fetches;
        WebResponse response;
        if (const auto found = pictures.find(url); found != pictures.end()) {
            response.status = 200;
            response.body = found->second;
        } else {
            response.error = "not found";
        }
        pending.emplace_back(std::move(done), std::move(response));
    }
    // The queue is moved out before the callbacks run. A callback that asks for another picture
    // then appends to the emptied queue, to be answered at the following Poll, and does not
    // disturb the loop.
    void Poll() override {
        auto ready = std::move(pending);
        pending.clear();
        for (auto& [done, response] : ready) done(response);
    }

    std::map<std::string, std::string> pictures;
    std::vector<std::pair<WebCallback, WebResponse>> pending;
    int fetches = 0;
};

TEST(PhotoCache, EachAddressIsFetchedOnceAndEveryCallerGetsItsSpriteOrNothing) {
    PictureNetwork network;
    network.pictures["https://pics.example.com/ada.png"] = kPng;
    // This download succeeds with status 200 and fails only as a picture, while none.png below has
    // no entry and fails as a download. Both have to end as an empty answer.
    network.pictures["https://pics.example.com/broken.png"] = "\x89PNG but not really";
    SpriteLibrary library(Atlas{}, {});
    PhotoCache cache;

    std::vector<std::optional<SpriteRef>> answers;
    int answered = 0;
    const auto keep = [&](const std::optional<SpriteRef>& photo) {
        answers.push_back(photo);
        ++answered;
    };
    // Four requests name three addresses. The second request for ada.png comes while the first is
    // still unanswered, so it has to join that one for the count of 3 to hold.
    for (const char* url : {"https://pics.example.com/ada.png", "https://pics.example.com/ada.png",
                            "https://pics.example.com/broken.png", "https://pics.example.com/none.png"}) {
        cache.Request(network, url, keep);
    }
    EXPECT_EQ(network.fetches, 3);
    EXPECT_EQ(answered, 0);  // never inside the call

    // The network is polled before the cache, so a response delivered in a round is there for the
    // cache in the same round. How many rounds a picture takes is left open, and the deadline
    // keeps a lost answer from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answered < 4 && std::chrono::steady_clock::now() < deadline) {
        network.Poll();
        cache.Poll(&library);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answered, 4);
    EXPECT_EQ(cache.pendingCount(), 0);
    const auto photo = cache.Find("https://pics.example.com/ada.png");
    // The first check is for an answer, the second for a sprite inside it. It asserts because the
    // lines below read through info.
    ASSERT_TRUE(photo && *photo);
    EXPECT_EQ(photo->info->width, 3);
    EXPECT_EQ(photo->info->height, 2);
    // The library knows the picture under the name made from its address and hands out the same
    // SpriteInfo, not an equal one.
    EXPECT_EQ(library.Find(PhotoCache::SpriteName("https://pics.example.com/ada.png")), photo->info);
    // The picture is a page of its own: its corners are the page's.
    glm::vec2 topLeft, bottomRight;
    library.UVs(*photo->info, topLeft, bottomRight);
    EXPECT_EQ(topLeft, glm::vec2(0, 0));
    EXPECT_EQ(bottomRight, glm::vec2(1, 1));
    // The two calls for ada.png have a sprite; the broken and the missing picture do not.
    EXPECT_EQ(std::count_if(answers.begin(), answers.end(), [](const auto& answer) { return answer.has_value(); }), 2);

    // A later caller is answered from the cache, at the next Poll, without a download.
    std::optional<SpriteRef> again;
    bool late = false;
    cache.Request(network, "https://pics.example.com/ada.png", [&](const std::optional<SpriteRef>& sprite) {
        again = sprite;
        late = true;
    });
    EXPECT_FALSE(late);
    cache.Poll(&library);
    EXPECT_TRUE(late && again && again->info == photo->info);
    // A failure is remembered as well. The network is not polled here, so an answer after one
    // cache Poll cannot come from a new download. The count goes from 4 to 5 because the call
    // before this one used its own callback.
    cache.Request(network, "https://pics.example.com/broken.png", keep);
    cache.Poll(&library);
    EXPECT_EQ(answered, 5);
    EXPECT_FALSE(answers.back().has_value());
    EXPECT_EQ(network.fetches, 3);
}

}  // namespace
}  // namespace tartlet::testing
