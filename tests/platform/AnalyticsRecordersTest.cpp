/*
 * Checks the recorders that write analytics calls to files, one JSON object to a line, with a
 * separate file for each service. The tests make calls through the recorders and read the files
 * back while the recorders are still alive, so each line has to be on disk when its call returns.
 * They cover order and types, the hiding of keys and tokens, the refusal of malformed bridge
 * calls, and failures that must not reach the caller. Time comes from a simulated clock that the
 * test moves by hand.
 */
#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecorders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace tartlet;
using namespace tartlet::testing;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A text distinctive enough to be searched for in the written file.
constexpr std::string_view kDevKey = "abcdefghij0123456789K";

class AnalyticsRecordersTest : public ::testing::Test {
protected:
    // A missing file gives an empty list, which the size checks then catch. A line that is not
    // complete JSON makes the parser throw and fails the test.
    std::vector<Json> Read(const std::string& name) {
        std::vector<Json> lines;
        std::ifstream in(folder / "analytics" / name);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));  // every line is JSON by itself
        }
        return lines;
    }
    // The raw text lets a search cover the whole file, field names included, and not just the
    // fields a test thinks of.
    std::string Text(const std::string& name) {
        std::ifstream in(folder / "analytics" / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Order means something here because the JSON type keeps keys as they were written. The
    // library's default type sorts them.
    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }

    // The recorders are built from the three members above them, so they must stay last: members
    // are initialised in order of declaration and destroyed in reverse.
    TempFolder folder;
    Clock clock = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc));
    Settings settings;
    AnalyticsRecorders recorders = AnalyticsRecorders::Make(settings, folder.path(), clock);
};

TEST_F(AnalyticsRecordersTest, EachCallIsALineInOrderWithItsTypesKept) {
    recorders.mobile->StartSession();
    recorders.mobile->SetUserId("u-17");
    clock.Advance(1.5);
    // The keys are not in alphabetical order, so sorting them would show. The value of alpha needs
    // more than 32 bits, and the name is not ASCII.
    const AnalyticsParams params = {
        {"zeta", std::int32_t{12}},  {"alpha", std::int64_t{1} << 40}, {"flag", true}, {"share", 0.1f}, {"gross", 2.0},
        {"name", std::string("Ада")}};
    recorders.mobile->CustomEvent("level_attempts", params);
    recorders.mobile->LevelUp(7, {{"Money", std::int64_t{340}}});
    recorders.mobile->TutorialStep(3);
    recorders.mobile->EndSession();

    const auto lines = Read("mobile.jsonl");
    ASSERT_EQ(lines.size(), 6u);
    const char* calls[] = {"startSession", "setUserId", "customEvent", "levelUp", "tutorialStep", "endSession"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Numbering starts at 1, not at 0.
        EXPECT_EQ(lines[i]["seq"], i + 1);
        EXPECT_EQ(lines[i]["call"], calls[i]);
        EXPECT_EQ(Keys(lines[i]).front(), "seq");
    }
    // Time is written in milliseconds, so an advance of 1.5 s between the two calls is exactly
    // 1500.
    EXPECT_EQ(lines[2]["t"].get<std::int64_t>() - lines[1]["t"].get<std::int64_t>(), 1500);

    const Json& event = lines[2];
    EXPECT_EQ(Keys(event), (std::vector<std::string>{"seq", "t", "call", "name", "params"}));
    const Json& p = event["params"];
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"zeta", "alpha", "flag", "share", "gross", "name"}));
    EXPECT_TRUE(p["zeta"].is_number_integer());
    EXPECT_EQ(p["alpha"].get<std::int64_t>(), std::int64_t{1} << 40);
    EXPECT_TRUE(p["flag"].is_boolean());
    // Widening 0.1f to a double gives about 0.1000000015, which would fail this exact comparison.
    EXPECT_EQ(p["share"].get<double>(), 0.1) << "a float is written as the decimal it was given as";
    // A whole number held as a double has to keep its decimal point in the file, or it would be
    // read back as an integer.
    EXPECT_TRUE(p["gross"].is_number_float());
    EXPECT_EQ(p["name"], "Ада");
    EXPECT_EQ(lines[3]["level"], 7);
    EXPECT_EQ(lines[3]["params"]["Money"], 340);
}

TEST_F(AnalyticsRecordersTest, AttributionAndEngineRecordTheirCallsAndNeverTheKey) {
    recorders.attribution->SetDeveloperKey(kDevKey);
    recorders.attribution->SetAppId("com.example.tartlet");
    recorders.attribution->Init(kDevKey, "Analytics");
    recorders.attribution->TrackAppLaunch();
    recorders.attribution->SetDebug(true);
    recorders.attribution->SetCustomerUserId("u-17");
    recorders.attribution->TrackEvent("reached_level_50", {{"level", "50"}, {"replay", "True"}});
    recorders.engine->CustomEvent("LevelTry", {{"level", std::int32_t{4}}, {"try_count", std::int32_t{1}}});

    const auto lines = Read("attribution.jsonl");
    ASSERT_EQ(lines.size(), 7u);
    // The line says only that a key was given. Init receives the key as well, so the search
    // further down covers both calls.
    EXPECT_EQ(lines[0]["keyGiven"], true);
    EXPECT_EQ(lines[2]["receiver"], "Analytics");
    EXPECT_EQ(lines[6]["values"], (Json{{"level", "50"}, {"replay", "True"}}));
    EXPECT_EQ(Text("attribution.jsonl").find(kDevKey), std::string::npos);
    const auto engine = Read("engine.jsonl");
    ASSERT_EQ(engine.size(), 1u);
    EXPECT_EQ(engine[0]["params"], (Json{{"level", 4}, {"try_count", 1}}));
}

TEST_F(AnalyticsRecordersTest, BackOfficeTakesItsSevenCallsAndReadsEventTextsBackIntoTypes) {
    using Args = std::vector<BridgeArgument>;
    BackOfficeBridge& bridge = *recorders.backOffice;
    // A monostate argument stands for null. It is accepted for the user id here and written as
    // JSON null.
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::AppOpen, Args{std::string("app"), std::monostate{},
                                                                  std::string("Example Vendor Example GPU 3")}));
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::SetGameUserId, Args{std::string("u-17")}));
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::SetTrackerId, Args{std::string("tr")}));
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::SetPushToken, Args{std::string("push-secret-42")}));
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::SetReferrer, Args{std::string("ref")}));
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::SetLogEnable, Args{false}));
    // After the name come three texts, for doubles, longs and strings, each with one key=value to
    // a line. The key a appears in two of them and must not clash. The piece "lines" has no equals
    // sign, so it continues the value of note.
    EXPECT_TRUE(
        bridge.CallStatic(BackOfficeMethod::SendEvent,
                          Args{std::string("level_attempts"), std::string("gross=0.5\n"),
                               std::string("level_id=12\ncompleted=1\na=5\n"), std::string("a=x\nnote=two\nlines\n")}));
    EXPECT_TRUE(bridge.CallStatic(BackOfficeMethod::SendEvent,
                                  Args{std::string("balance"), std::monostate{}, std::monostate{}, std::monostate{}}));

    // Each row breaks one rule: the method's name, the number of arguments, or the type at one
    // position. A null is refused where a text is required, although other positions accept it.
    const struct {
        const char* what;
        std::string_view method;
        Args arguments;
    } refused[] = {
        {"unknown method", "sendEvents", Args{std::string("x")}},
        {"too few", BackOfficeMethod::AppOpen, Args{std::string("app")}},
        {"none where a text must be", BackOfficeMethod::SetGameUserId, Args{std::monostate{}}},
        {"a text where a flag must be", BackOfficeMethod::SetLogEnable, Args{std::string("true")}},
        {"a flag where a text must be", BackOfficeMethod::SendEvent,
         Args{std::string("e"), true, std::monostate{}, std::monostate{}}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(bridge.CallStatic(r.method, r.arguments));
    }
    // Each refusal is counted once, and the accepted calls above add nothing.
    EXPECT_EQ(recorders.backOffice->refusedCount(), std::size(refused));

    const auto lines = Read("backoffice.jsonl");
    // Seven methods with SendEvent called twice make eight lines; refused calls leave none.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0]["call"], "appOpen");
    EXPECT_TRUE(lines[0]["gameUserId"].is_null());
    EXPECT_EQ(lines[0]["device"], "Example Vendor Example GPU 3");
    EXPECT_EQ(lines[3]["tokenGiven"], true);
    EXPECT_EQ(Text("backoffice.jsonl").find("push-secret-42"), std::string::npos);
    EXPECT_EQ(lines[5]["on"], false);
    const Json& event = lines[6];
    EXPECT_EQ(event["doubles"], (Json{{"gross", 0.5}}));
    EXPECT_EQ(event["longs"], (Json{{"level_id", 12}, {"completed", 1}, {"a", 5}}));
    EXPECT_EQ(event["texts"], (Json{{"a", "x"}, {"note", "two\nlines"}}));
    // A null text gives null and not an empty object, so absent and empty stay distinct.
    EXPECT_TRUE(lines[7]["doubles"].is_null());
}

TEST_F(AnalyticsRecordersTest, BadTextsAndAFailingDiskNeverThrow) {
    // The bytes ff and fe never occur in UTF-8, and c3 needs a byte after it. JSON has no number
    // for NaN, so that value becomes null.
    recorders.engine->CustomEvent("bad\xff\xfe", {{"text", std::string("\xc3")}, {"nan", 0.0 / 0.0}});
    const auto lines = Read("engine.jsonl");
    ASSERT_EQ(lines.size(), 1u) << "invalid UTF-8 is replaced, not refused";
    EXPECT_TRUE(lines[0]["params"]["nan"].is_null());

    // With a plain file at this path no folder can be created beneath it, so writing fails for
    // every recorder made from it.
    std::ofstream(folder / "blocked") << "a file where the data folder should be";
    AnalyticsRecorders broken = AnalyticsRecorders::Make(settings, folder / "blocked", clock);
    EXPECT_NO_THROW({
        broken.mobile->StartSession();
        broken.mobile->CustomEvent("e", {{"n", std::int32_t{1}}});
        broken.attribution->TrackAppLaunch();
        broken.engine->CustomEvent("e", {});
        broken.backOffice->CallStatic(BackOfficeMethod::SetLogEnable, {true});
    });
    // Two calls were made on this recorder, and each failed write counts. Failures of the other
    // recorders are not included.
    EXPECT_EQ(broken.mobile->recorder().failureCount(), 2u);
}

TEST(AnalyticsRecorders, FileLimitsComeFromTheSettingsWithinSaneBounds) {
    Settings settings;
    // With nothing set, the limit is one mebibyte.
    EXPECT_EQ(AnalyticsRecorders::LimitsFrom(settings).maxFileBytes, 1024u * 1024u);
    // The size is too small and is raised to the minimum, while the number of kept files is too
    // large and is lowered to the maximum.
    settings.Set("analytics.maxFileBytes", "10");
    settings.Set("analytics.keptFiles", "50");
    auto limits = AnalyticsRecorders::LimitsFrom(settings);
    EXPECT_EQ(limits.maxFileBytes, AnalyticsRecorders::kMinFileBytes);
    EXPECT_EQ(limits.keptFiles, AnalyticsRecorders::kMaxKeptFiles);
    // A line allowed to be longer than a file could never fit into one, so the line limit has to
    // follow when the file limit shrinks.
    EXPECT_LE(limits.maxLineBytes, limits.maxFileBytes);
    // A negative size must end at the minimum. Taken as an unsigned number it would turn into a
    // huge limit instead.
    settings.Set("analytics.maxFileBytes", "-5");
    EXPECT_EQ(AnalyticsRecorders::LimitsFrom(settings).maxFileBytes, AnalyticsRecorders::kMinFileBytes);
}

}  // namespace
