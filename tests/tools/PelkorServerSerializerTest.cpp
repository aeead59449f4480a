// The web tools' codec: each kind written and read back, the self-holding table, line ends, and
// texts that claim more than they hold.
#include "tools/dev/PelkorServerSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh codec, so switching XMLSafe off in one test cannot reach another. The
// tests compare the exact text from Serialize with literals, then feed literals to Unserialize and
// check the value or the error that comes back. A change to the written format therefore has to be
// made in these literals too.
class Codec : public ::testing::Test {
protected:
    PelkorServerSerializer codec;
};

TEST_F(Codec, WritesEachKind) {
    auto zero = std::make_shared<PhpTable>();
    zero->emplace_back(std::int32_t{0}, "zero");
    // make_shared cannot forward a braced list, so the PhpList is built by name and then moved in.
    auto list = std::make_shared<PhpList>(PhpList{true, nullptr});
    const struct {
        PhpValue value;
        const char* text;
    } cases[] = {
        {false, "b:0;"},
        {std::int32_t{1}, "i:1;"},
        {3.14159, "d:3.14159;"},
        {5.0, "d:5;"},
        {"hello world", "s:11:\"hello world\";"},
        {"ж", "s:1:\"ж\";"},  // lengths count 16-bit units, not bytes
        {nullptr, "N;"},
        {zero, "a:1:{i:0;s:4:\"zero\";}"},
        {list, "a:2:{i:0;b:1;i:1;N;}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codec.Serialize(c.value), c.text);
        std::optional<PhpValue> back = codec.Unserialize(c.text);
        ASSERT_TRUE(back) << c.text;
        // The text has a single form for both containers, so the table with the one key 0 comes
        // back as a list. It cannot equal what went in, and only its kind is checked.
        if (c.value.table()) {
            EXPECT_TRUE(back->list()) << "keys 0 .. n-1 in order read as a list";
        } else {
            EXPECT_EQ(*back, c.value) << c.text;
        }
    }
}

TEST_F(Codec, KeysOutOfOrderOrTextKeysReadAsATable) {
    const struct {
        const char* text;
        // Keys 1 then 0 are the right set in the wrong order, and "k" is no index at all, so
        // neither text may become a list.
        std::size_t entries;
    } cases[] = {{"a:2:{i:1;b:1;i:0;b:0;}", 2}, {"a:1:{s:1:\"k\";i:3;}", 1}};
    for (const auto& c : cases) {
        std::optional<PhpValue> read = codec.Unserialize(c.text);
        ASSERT_TRUE(read && read->table()) << c.text;
        EXPECT_EQ(read->table()->size(), c.entries);
    }
    std::optional<PhpValue> empty = codec.Unserialize("a:0:{}");
    ASSERT_TRUE(empty && empty->list());
    EXPECT_TRUE(empty->list()->empty());
}

TEST_F(Codec, SelfChecksPassAndAContainerHoldingItselfIsCut) {
    EXPECT_EQ(codec.TestSerialize(), "");
    EXPECT_EQ(codec.TestUnserialize(), "");
    EXPECT_EQ(codec.TestComplex(), "");
    // Two equal but distinct lists are both written: the cut goes by identity, not by contents.
    auto a = std::make_shared<PhpList>(PhpList{std::int32_t{1}});
    auto b = std::make_shared<PhpList>(PhpList{std::int32_t{1}});
    auto outer = std::make_shared<PhpList>(PhpList{a, b});
    EXPECT_EQ(codec.Serialize(outer), "a:2:{i:0;a:1:{i:0;i:1;}i:1;a:1:{i:0;i:1;}}");
}

TEST_F(Codec, LineEndsTravelAsLineFeeds) {
    // The six units going in become five: \r\n shrinks to one \n and the lone \r turns into \n.
    // The length is that of the converted text.
    EXPECT_EQ(codec.Serialize("a\r\nb\rc"), "s:5:\"a\nb\nc\";");
    // Reading widens \n to \r\n, so three units become four. A lone \r does not survive the round
    // trip: it is written as \n and read back as \r\n.
    std::optional<PhpValue> back = codec.Unserialize("s:3:\"a\nb\";");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, PhpValue("a\r\nb"));
    codec.XMLSafe = false;
    EXPECT_EQ(codec.Serialize("a\r\nb"), "s:4:\"a\r\nb\";");
}

TEST_F(Codec, ATextThatClaimsMoreThanItHoldsFailsTheRead) {
    // A hundred arrays are opened and none is closed, so the text ends inside the innermost one.
    const std::string deep = [] {
        std::string nest;
        for (int k = 0; k < 100; ++k) nest += "a:1:{i:0;";
        return nest;
    }();
    // The lengths miss in both directions: 50 runs past the end, while 2 puts the closing quote
    // where the c stands. The huge array count comes with no entries, 99999999999 is above the
    // 2147483647 that an int32 can hold, and "i:1" lacks its semicolon.
    for (const std::string& text :
         std::vector<std::string>{"s:50:\"short\";", "s:2:\"abc\";", "a:1000000000:{}", "a:2:{i:0;b:1;}",
                                  "i:99999999999;", "i:1", "d:x;", "s:-1:\"\";", deep}) {
        std::string error;
        EXPECT_FALSE(codec.Unserialize(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Other kinds read as the empty text, as the web tools do.
    std::optional<PhpValue> other = codec.Unserialize("x:1;");
    ASSERT_TRUE(other);
    EXPECT_EQ(*other, PhpValue(""));
}

}  // namespace
