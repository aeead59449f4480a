// The back-office bridge as the analytics fan-out drives it: what the bridge class receives, the
// guard before it is opened, and the text form of the parameters.

#include "../engine/EngineFixture.h"
#include "engine/render/Graphics.h"
#include "online/Analitics.h"
#include "online/analytics/BackOffice.h"
#include "platform/analytics/BackOfficeBridge.h"

namespace tartlet::testing {
namespace {

using namespace BackOfficeSDK;

// Stores the method name as an owned string and copies the arguments, so a call can still be
// examined after the sender's data is gone.
struct RecordingBridge : BackOfficeBridge {
    bool CallStatic(std::string_view method, const std::vector<BridgeArgument>& arguments) override {
        calls.emplace_back(method, arguments);
        return true;
    }
    std::vector<std::pair<std::string, std::vector<BridgeArgument>>> calls;
};

std::string TextAt(const std::vector<BridgeArgument>& arguments, std::size_t index) {
    const auto* text = std::get_if<std::string>(&arguments.at(index));
    return text ? *text : "<none>";
}

TEST(BackOfficeParams, TextFormsKeepOrderAndTheSameKeyInTwoMaps) {
    CustomParams set;
    set.PutInt("level_id", 12);
    set.PutBool("completed", true);
    set.PutInt("a", 5);
    set.PutString("a", "x");
    // The replaced key keeps its first position, so level_id still leads the text. Long and string
    // values are kept apart, so "a" counts twice: level_id, completed, both "a" entries and gross
    // make 5.
    set.PutInt("level_id", 13);  // replaced in place
    set.PutDouble("gross", 2.5);
    EXPECT_EQ(set.LongMap(), "level_id=13\ncompleted=1\na=5\n");
    EXPECT_EQ(set.StringMap(), "a=x\n");
    EXPECT_EQ(set.DoubleMap(), "gross=2.5\n");
    EXPECT_EQ(set.Size(), 5u);
    EXPECT_FALSE(CustomParams{}.GetBool("missing"));
    // Booleans share the long map, where true is stored as 1; another number such as 2 does not
    // read as true.
    set.PutInt("two", 2);
    EXPECT_FALSE(set.GetBool("two"));
    EXPECT_EQ(set.GetInt("missing"), 0);
    EXPECT_EQ(CustomParams{}.LongMap(), "");

    // Version fields that were not set are left out altogether, not sent as 0.
    LevelAttemptInfo fresh;
    EXPECT_FALSE(fresh.toCustomParams().ContainsLong("LevelVer"));
    EXPECT_FALSE(fresh.toCustomParams().ContainsLong("LevelVerDate"));
    LevelAttemptInfo dated;
    dated.LevelVer = 1;
    dated.LevelVerDate = DateTime::FromParts(2018, 7, 30);
    EXPECT_EQ(dated.toCustomParams().GetLong("LevelVer"), 1);
    // Midnight UTC of that day in Unix seconds: 17742 days times 86400.
    EXPECT_EQ(dated.toCustomParams().GetLong("LevelVerDate"), 1532908800);
}

TEST_F(EngineTest, NamedEventsReachTheBridgeOnceItIsOpenAndNotBefore) {
    std::vector<std::string> lines;
    // The sink captures a local vector by reference, so it has to be replaced at the end of the
    // test, before lines goes out of scope.
    Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // Without a bridge on this platform the wrapper stays closed: every call logs its guard line.
    LoadScene("Closed", "objects:\n  - {name: A, Analitics: {}}\n");
    Analitics::CoinsSpent("groupCreated", "menu", "groupCreated", 300);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "[BackOffice][SendEvent] Error: before sending an event, you need to call the method \"AppOpen\""),
        lines.end());

    RecordingBridge bridge;
    // The bridge has to be registered before the second scene loads, because loading the Analitics
    // object is what sends appOpen.
    engine_->SetService<BackOfficeBridge>(&bridge);
    // The device text is the graphics device's vendor and name as the renderer reports them.
    Graphics graphics(*engine_);
    // Both names are set before the load as well, since appOpen carries them joined by a space.
    graphics.deviceVendor = "Mesa";
    graphics.deviceName = "llvmpipe (LLVM 15.0.6, 256 bits)";
    LoadScene("Open", "objects:\n  - {name: A, Analitics: {}}\n");
    ASSERT_FALSE(bridge.calls.empty());
    EXPECT_EQ(bridge.calls[0].first, "appOpen");
    EXPECT_EQ(TextAt(bridge.calls[0].second, 0), "QuenburyTolv");
    EXPECT_EQ(TextAt(bridge.calls[0].second, 2), "Mesa llvmpipe (LLVM 15.0.6, 256 bits)");

    Analitics::CoinsSpent("groupCreated", "menu", "groupCreated", 300);
    // These names refer into the last element of bridge.calls. Another event may move the vector's
    // storage, so they are not used after the next SendEvent.
    const auto& [method, arguments] = bridge.calls.back();
    EXPECT_EQ(method, "sendEvent");
    EXPECT_EQ(TextAt(arguments, 0), "coins_spent");
    EXPECT_EQ(TextAt(arguments, 1), "");
    // Long and string parameters travel as separate texts, at index 2 and 3, with one key=value
    // line each in the order they were put.
    EXPECT_EQ(TextAt(arguments, 2), "coins_spent=300\ncoins_balance=0\nlevel_id=1\n");
    EXPECT_EQ(TextAt(arguments, 3), "item_id=groupCreated\ncategory=menu\nsub_category=groupCreated\n");

    // With null in place of the text, index 1 holds no string at all, unlike the empty string in
    // the event above.
    BackOffice::SendEvent("bare", nullptr);
    EXPECT_EQ(TextAt(bridge.calls.back().second, 1), "<none>");
    Log::SetSink({});
}

}  // namespace
}  // namespace tartlet::testing
