/*
 * Checks how LinuxDevice derives the language from locale variables and reports its platform,
 * version and id, and how HeadlessPopup queues questions until a test answers them.
 */
#include "platform/HeadlessPopup.h"
#include "platform/LinuxDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

using namespace tartlet;

namespace {

TEST(Device, TheSystemLanguageComesFromTheFirstLocaleVariableSet) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        const char* language;
    };
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty value is passed over like an
    // unset one. Of a LANGUAGE list the first entry decides: "de:ru" gives English, the fallback,
    // although Russian comes second and LANG is Russian too.
    const std::vector<Case> cases = {
        {{}, "English"},
        {{{"LANG", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LANG", "en_GB.UTF-8"}}, "English"},
        {{{"LANG", "C"}}, "English"},
        {{{"LANGUAGE", "ru:en"}, {"LANG", "en_US"}}, "Russian"},
        {{{"LANGUAGE", "de:ru"}, {"LANG", "ru_RU"}}, "English"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "ru_UA.UTF-8"}, {"LANG", "en_US"}}, "Russian"},
        {{{"LC_MESSAGES", "ru"}, {"LANG", "en_US"}}, "Russian"},
        {{{"LC_ALL", "en_US"}, {"LC_MESSAGES", "ru"}}, "English"},
    };
    for (const Case& c : cases) {
        // The lookup is handed in, so the cases do not depend on the real environment. It returns
        // nullopt for an unset variable, which keeps that apart from one set to an empty string.
        LinuxDevice device("id", [&](const char* name) -> std::optional<std::string> {
            auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        });
        EXPECT_EQ(device.systemLanguage(), c.language) << ::testing::PrintToString(c.environment);
    }
}

TEST(Device, PlatformVersionAndId) {
    LinuxDevice device("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(device.platformName(), "Linux");
    EXPECT_EQ(device.deviceId(), "0123456789abcdef0123456789abcdef");
    // Two parts: the new-version notice reads the version as a decimal number.
    EXPECT_TRUE(std::regex_match(device.appVersion(), std::regex(R"(\d+\.\d+)"))) << device.appVersion();
}

TEST(HeadlessPopup, QuestionsWaitInOrderAndEachIsAnsweredOnce) {
    HeadlessPopup popup;
    std::vector<std::string> answers;
    auto record = [&](std::string name) {
        // `name` is captured by value because the parameter is gone once `record` returns, while
        // the callback runs later.
        return [&answers, name](PopupButton button) {
            answers.push_back(name + (button == PopupButton::First ? ":first" : ":second"));
        };
    };
    popup.Show({"Quit?", "Leave the level?", "Yes", "No"}, record("quit"));
    popup.Show({"Rate", "Like the game?", "Rate", "Later"}, record("rate"));
    EXPECT_TRUE(answers.empty());
    ASSERT_NE(popup.oldest(), nullptr);
    EXPECT_EQ(popup.oldest()->title, "Quit?");
    // Answers go to the question shown first, so "quit" gets Second and "rate" gets First. With
    // the queue empty the third call returns false and runs no callback.
    EXPECT_TRUE(popup.AnswerOldest(PopupButton::Second));
    EXPECT_TRUE(popup.AnswerOldest(PopupButton::First));
    EXPECT_FALSE(popup.AnswerOldest(PopupButton::First));
    EXPECT_EQ(answers, (std::vector<std::string>{"quit:second", "rate:first"}));
}

}  // namespace
