// `cleanlog`: an error line or a warning of something missing (a term too) fails the run even
// inside `fails`, other warnings pass; `if` runs its command only when the condition holds.
#include "DriveFixture.h"

#include "app/drive/Registry.h"
#include "engine/Log.h"
#include "engine/text/Terms.h"

namespace tartlet::drive::testing {
namespace {

using CleanLog = DriveTest;

// Warnings are told apart by their wording, so the rows pair a level with a text. The Info row has
// the wording of a missing thing but too low a level, and the Fault row is left out because faults
// are counted separately.
TEST(CleanLogLines, ErrorsAndMissingThingsAreProblems) {
    const struct {
        LogLevel level;
        const char* text;
        bool problem;
    } cases[] = {
        {LogLevel::Error, "cannot load texture a.png", true},
        {LogLevel::Warning, "No sound \"coins_goin\": no such file", true},
        {LogLevel::Warning, "Animator on 'Chest': SetTrigger: the controller 'chest' has no such parameter", true},
        {LogLevel::Warning, "FxManager.SwapFx - the swap effect template is missing", true},
        {LogLevel::Warning, "GameSave.Save {\"money\":800}", false},
        {LogLevel::Info, "no such thing, but only information", false},
        {LogLevel::Fault, "counted as a fault instead", false},
    };
    for (const auto& each : cases) EXPECT_EQ(Driver::IsLogProblem(each.level, each.text), each.problem) << each.text;
}

TEST_F(CleanLog, AProblemFailsTheLineItComesIn) {
    driver_->Step();
    EXPECT_TRUE(Run("cleanlog\nwait 0.1\n")) << errors_.str();
    Log::Warning("GameSave.Save {{}}");
    EXPECT_TRUE(Run("wait 0.1\n")) << errors_.str();
    // Logged between two scripts, so it counts against the next line that runs. The mode set by
    // cleanlog outlasts the script that set it.
    Log::Warning("No sound \"star_3\"");
    // The wait itself succeeds, so `fails` would report a failure here in any case. The check of
    // the message below shows that the log was the cause.
    EXPECT_FALSE(Run("fails wait 0.1\n"));
    EXPECT_NE(errors_.str().find("logged: No sound"), std::string::npos) << errors_.str();
}

TEST_F(CleanLog, ATermThatShowsAsItsKeyFailsTheLine) {
    driver_->Step();
    EXPECT_TRUE(Run("cleanlog\n")) << errors_.str();
    Terms terms;
    // The text equals its key, so the result of Get looks just like that of a missing term. Only
    // the lookup that finds nothing may count as a problem.
    terms.Add("English", {{"Play", "Play"}});
    EXPECT_EQ(terms.Get("Play"), "Play");
    EXPECT_TRUE(Run("wait 0.1\n")) << errors_.str();
    EXPECT_EQ(terms.Get("NoSuchTerm"), "NoSuchTerm");
    EXPECT_FALSE(Run("fails wait 0.1\n"));
    EXPECT_NE(errors_.str().find("logged: term 'NoSuchTerm' is missing"), std::string::npos) << errors_.str();
}

TEST_F(CleanLog, OffLetsProblemsPass) {
    driver_->Step();
    // Switches the mode on and off again in one script, so the error logged afterwards meets a
    // driver that has left it.
    EXPECT_TRUE(Run("cleanlog\ncleanlog off\n")) << errors_.str();
    Log::Error("an error nobody asked to catch");
    EXPECT_TRUE(Run("wait 0.1\n")) << errors_.str();
}

// Hidden is inactive, so the first `set` is skipped and the preference stays unset. The last line
// leaves out `then`, which is a usage error even though Marker is visible.
TEST_F(CleanLog, IfRunsItsCommandOnlyWhenTheConditionHolds) {
    driver_->Step();
    EXPECT_TRUE(Run(R"(
if visible Hidden then set seen 1
expect pref seen none
if visible Marker then set seen 2
expect pref seen 2
fails "usage" if visible Marker
)")) << errors_.str();
}

}  // namespace
}  // namespace tartlet::drive::testing
