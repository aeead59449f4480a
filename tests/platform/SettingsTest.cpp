/*
 * Checks how Settings::Load merges files and assignments, how the typed getters convert, what the
 * errors say and what the shipped file contains. Write puts small YAML files in a temporary folder
 * and returns their paths, which go to Load with the overrides; a failed Load leaves its reason in
 * the error string. The getter test needs no file and calls Set directly. The last test reads the
 * real settings that belong to the test program.
 */
#include "TempFolder.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

std::filesystem::path Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    std::filesystem::path file = folder / name;
    std::ofstream(file) << text;
    return file;
}

// For a program at /x/bin/tests this gives /x/assets/settings.yaml, whatever the working directory
// is.
std::filesystem::path ShippedSettings() {
    // Programs find their assets beside their bin folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets/settings.yaml";
}

TEST(Settings, FilesThenAssignmentsOverrideInOrder) {
    TempFolder folder;
    auto shipped = Write(folder, "shipped.yaml", "a: 1\nb: shipped\nc: shipped\nempty:\n");
    auto first = Write(folder, "first.yaml", "b: first\nc: first\n");
    auto second = Write(folder, "second.yaml", "c: second\n");
    std::string error;
    // Later sources win: c goes from shipped through first and second to last, while b stops at
    // first. An assignment splits at its first equals sign, so e=x=y sets e to x=y.
    auto settings = Settings::Load(shipped, {{first, second}, {"a=2", "d=", "e=x=y", "c=last"}}, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->GetInt("a"), 2);
    EXPECT_EQ(settings->GetString("b"), "first");
    EXPECT_EQ(settings->GetString("c"), "last");
    EXPECT_TRUE(settings->Has("d"));
    // An empty text is still a value, so the default is not used; the bare `empty:` in the file
    // behaves alike.
    EXPECT_EQ(settings->GetString("d", "default"), "");
    EXPECT_EQ(settings->GetString("e"), "x=y");
    EXPECT_EQ(settings->GetString("empty", "default"), "");
    EXPECT_EQ(settings->GetString("absent", "default"), "default");
}

TEST(Settings, TypedGettersGiveTheDefaultForValuesOfAnotherType) {
    Settings settings;
    struct Case {
        const char* value;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // The whole text must convert, so 12abc gives the defaults. 0.5 is a float but no int, and
    // 99999999999 is too large for an int yet rounds to the same float as 1e11. As a bool, 1
    // counts as true and 443 does not.
    const Case cases[] = {
        {"443", 443, 443.0f, false}, {"-7", -7, -7.0f, false},  {"0.5", -1, 0.5f, false},
        {"true", -1, -1.0f, true},   {"Off", -1, -1.0f, false}, {"1", 1, 1.0f, true},
        {"12abc", -1, -1.0f, false}, {"", -1, -1.0f, false},    {"99999999999", -1, 1e11f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        settings.Set("key", c.value);
        EXPECT_EQ(settings.GetInt("key", -1), c.asInt);
        EXPECT_EQ(settings.GetFloat("key", -1.0f), c.asFloat);
        EXPECT_EQ(settings.GetBool("key", false), c.asBool);
    }
    settings.Set("key", "yes");
    EXPECT_TRUE(settings.GetBool("key", false));
    // With true as the default, an unknown word that was read as false would fail here.
    settings.Set("key", "maybe");
    EXPECT_TRUE(settings.GetBool("key", true));
}

TEST(Settings, ErrorsNameTheFileOrTheAssignment) {
    TempFolder folder;
    auto good = Write(folder, "good.yaml", "a: 1\n");
    struct Case {
        const char* what;
        std::filesystem::path shipped;
        Settings::Overrides overrides;
        std::string errorPart;
    };
    // The files that should exist are written while this table is built, before the first Load.
    const std::vector<Case> cases = {
        {"missing", folder / "missing.yaml", {}, "missing.yaml"},
        {"nested", Write(folder, "nested.yaml", "a:\n  b: 1\n"), {}, "nested.yaml line 1"},
        {"list", Write(folder, "list.yaml", "- a\n- b\n"), {}, "map of key: value"},
        {"broken", Write(folder, "broken.yaml", "a: [1\n"), {}, "broken.yaml"},
        {"override missing", good, {{folder / "gone.yaml"}, {}}, "gone.yaml"},
        {"no equals", good, {{}, {"secret"}}, "key=value"},
        {"no key", good, {{}, {"=value"}}, "key=value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so an earlier message cannot match.
        std::string error;
        EXPECT_FALSE(Settings::Load(c.shipped, c.overrides, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(Settings, TheShippedFileNamesOnlyThisMachineOrExampleDotCom) {
    std::string error;
    auto settings = Settings::Load(ShippedSettings(), {}, error);
    ASSERT_TRUE(settings) << error;
    for (const char* key : {"gameServer.host", "gameServer.port", "gameServer.key", "web.host", "web.secondHost",
                            "content.basePath", "links.gameStore", "links.developerContact", "links.privacy",
                            "links.social", "balanceSheet.address", "balanceSheet.id", "balanceSheet.password"}) {
        EXPECT_TRUE(settings->Has(key)) << key;
    }
    EXPECT_EQ(settings->GetString("content.basePath"), "tolv/abs1/");
    EXPECT_EQ(settings->GetString("balanceSheet.password", "x"), "") << "the sync is off unless a password is set";
    for (const std::string& key : settings->Keys()) {
        std::string value = settings->GetString(key);
        auto scheme = value.find("://");
        // Picks out keys such as web.host and web.secondHost, so that values without a scheme are
        // checked as hosts too.
        bool isHost = key.ends_with(".host") || key.ends_with("Host");
        if (scheme == std::string::npos && !isHost) continue;
        std::string host = scheme == std::string::npos ? value : value.substr(scheme + 3);
        host = host.substr(0, host.find_first_of(":/"));
        bool local = host == "127.0.0.1" || host == "localhost";
        // The leading dot keeps a name like notexample.com from passing.
        EXPECT_TRUE(local || host == "example.com" || host.ends_with(".example.com")) << key << ": " << value;
    }
}

}  // namespace
