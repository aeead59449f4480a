/*
 * Tests the atlas index at three levels: hand-written text through the parser, a small bake made
 * by the real tool, and the atlas that the build left beside the test program. TinyBake writes two
 * SVG drawings, lets a test add a sidecar file, renders the drawings with rsvg-convert and passes
 * them to tartlet-bake-atlas, whose messages go to a file that Errors reads back. ExpectPackedWell
 * holds the layout rules and is used on both the small bake and the built atlas. The bake tool
 * must lie in the same folder as the test program.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

using namespace tartlet;
namespace fs = std::filesystem;

namespace {

// The bake leaves this many pixels of extruded edge around every sprite; no neighbour may reach into them.
constexpr int kPadding = 2;

// The link leads to the running program on Linux, so the tool and the assets are found whatever
// the working directory is.
fs::path BinFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// An ofstream does not create folders, so the parents come first. The stream is a temporary that
// closes at the end of its statement, so the text is on disk before another program reads it. An
// existing file is replaced.
void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The commands go through a shell, and the quotes keep a path with spaces as one argument.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

/// Two sprites' rectangles, each grown by its padding, share no pixel.
bool Apart(const SpriteInfo& a, const SpriteInfo& b) {
    // Sprites on different pages never clash. On one page it is enough that one of the four sides
    // is clear. Both paddings count, so a sprite at x 2 with width 30 ends at 34 with its padding,
    // and a neighbour to its right must start at 36 or later. Touching paddings are allowed.
    return a.page != b.page || a.x + a.width + kPadding <= b.x - kPadding ||
           b.x + b.width + kPadding <= a.x - kPadding || a.y + a.height + kPadding <= b.y - kPadding ||
           b.y + b.height + kPadding <= a.y - kPadding;
}

void ExpectPackedWell(const Atlas& atlas) {
    const auto& sprites = atlas.Sprites();
    for (const SpriteInfo& s : sprites) {
        // An assertion and not an expectation, because the page is used as an index right below. A
        // negative page turns into a huge number in the cast and fails here too.
        ASSERT_LT(static_cast<size_t>(s.page), atlas.Pages().size()) << s.name;
        const AtlasPage& page = atlas.Pages()[static_cast<size_t>(s.page)];
        // The padding must fit inside the page as well: a sprite starts at 2 or later and ends at
        // least 2 pixels before the far edge.
        EXPECT_GE(s.x, kPadding) << s.name;
        EXPECT_GE(s.y, kPadding) << s.name;
        EXPECT_LE(s.x + s.width + kPadding, page.width) << s.name;
        EXPECT_LE(s.y + s.height + kPadding, page.height) << s.name;
    }
    // Starting j after i compares each pair once and never a sprite with itself.
    for (size_t i = 0; i < sprites.size(); ++i)
        for (size_t j = i + 1; j < sprites.size(); ++j)
            EXPECT_TRUE(Apart(sprites[i], sprites[j])) << sprites[i].name << " overlaps " << sprites[j].name;
    for (const fs::path& file : atlas.PageFiles()) EXPECT_TRUE(fs::exists(file)) << file;
}

/// A scratch folder of SVGs baked the way the build does it.
class TinyBake : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folder.
        // Leftovers of an earlier process with the same id are removed before anything is written.
        root_ = fs::temp_directory_path() / ("tartlet-atlas-test-" + std::to_string(getpid()));
        fs::remove_all(root_);
        // The drawings' sizes, 30x20 and 12x40, are the pixel sizes that the tests expect in the
        // atlas and in the messages about borders.
        Write(root_ / "art/kit/red.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="30" height="20" )"
              R"(fill="#f00"/></svg>)");
        Write(root_ / "art/kit/blue.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="40"><rect width="12" height="40" )"
              R"(fill="#00f"/></svg>)");
    }
    void TearDown() override { fs::remove_all(root_); }

    /// Renders each SVG and runs the bake; returns its exit status.
    int Bake() {
        // Each line of the list holds a sprite name, a tab and the path of its rendered PNG.
        std::ofstream list(root_ / "list.txt");
        for (const char* name : {"kit/red", "kit/blue"}) {
            fs::path png = root_ / "png" / (std::string(name) + ".png");
            fs::create_directories(png.parent_path());
            std::string render = "rsvg-convert --format=png --output=" + Quoted(png) + " " +
                                 Quoted(root_ / "art" / (std::string(name) + ".svg"));
            // A failed render gives -1, which the callers see as a failed bake because they only
            // compare with 0.
            if (std::system(render.c_str()) != 0) return -1;
            list << name << '\t' << png.string() << '\n';
        }
        // The bake is another process, so the list must be flushed to disk before it starts.
        list.close();
        // The redirection empties errors.txt on each run, so Errors tells of the latest bake only.
        std::string bake = Quoted(BinFolder() / "tartlet-bake-atlas") + " --list " + Quoted(root_ / "list.txt") +
                           " --source " + Quoted(root_ / "art") + " --out " + Quoted(root_ / "out") + " 2>" +
                           Quoted(root_ / "errors.txt");
        // On Linux this is a wait status and not the plain exit code: an exit with 1 comes back as
        // 256. Only the comparison with 0 has a meaning.
        return std::system(bake.c_str());
    }

    std::string Errors() const {
        // When no bake has run yet there is no file to open, and the result is an empty string.
        std::ifstream in(root_ / "errors.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root_;
};

}  // namespace

TEST(Atlas, ParsesPagesAndSpritesAndFindsByName) {
    // The text mixes in a comment, a blank line and a line ending in CR LF, which the parser must
    // take in its stride. The sprites stand out of alphabetical order, and lookup must work all
    // the same.
    const char* text =
        "# comment\n"
        "@page 0 atlas-0.png 256 128\r\n"
        "\n"
        "kit/b 0 10 12 40 30 0.25 1 4 5 6 7\n"
        "kit/a 0 60 2 8 8 0.5 0.5 0 0 0 0\n";
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Parse(text, "index", "/art", error)) << error;

    const SpriteInfo* b = atlas.Find("kit/b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->page, 0);
    EXPECT_EQ(b->x, 10);
    EXPECT_EQ(b->y, 12);
    EXPECT_EQ(b->width, 40);
    EXPECT_EQ(b->height, 30);
    EXPECT_FLOAT_EQ(b->pivotX, 0.25f);
    EXPECT_FLOAT_EQ(b->pivotY, 1.0f);
    // The last four fields are read as left, right, top, bottom. Four different values would show
    // up two that were swapped.
    EXPECT_EQ(b->borderLeft, 4);
    EXPECT_EQ(b->borderRight, 5);
    EXPECT_EQ(b->borderTop, 6);
    EXPECT_EQ(b->borderBottom, 7);
    EXPECT_TRUE(b->IsNineSlice());
    EXPECT_FALSE(atlas.Find("kit/a")->IsNineSlice());
    // The folder part is a prefix of both names, but lookup takes whole names only.
    EXPECT_EQ(atlas.Find("kit"), nullptr);
    EXPECT_EQ(atlas.Find("kit/c"), nullptr);
    EXPECT_EQ(atlas.Find(""), nullptr);
    ASSERT_EQ(atlas.PageFiles().size(), 1u);
    // The index holds a bare file name, which is joined to the folder given to Parse.
    EXPECT_EQ(atlas.PageFiles()[0], fs::path("/art/atlas-0.png"));

    // What the bake writes reads back the same.
    Atlas again;
    std::string written = Atlas::FormatPage(0, atlas.Pages()[0]) + "\n" + Atlas::FormatSprite(*b) + "\n";
    ASSERT_TRUE(again.Parse(written, "written", "/art", error)) << error;
    // Comparing the formatted lines checks all the fields that the format writes in one go.
    EXPECT_EQ(Atlas::FormatSprite(*again.Find("kit/b")), Atlas::FormatSprite(*b));
}

TEST(Atlas, RejectsBadIndexWithFileAndLine) {
    const std::string page = "@page 0 atlas-0.png 64 64\n";
    struct Case {
        std::string text, says;
    } cases[] = {
        {page + "kit/a 0 1 1 8 8 0.5 0.5 0 0 0\n", "index:2: a sprite line needs 12 fields"},
        {page + "kit/a 0 1 1 8 x 0.5 0.5 0 0 0 0\n", "index:2: 'x' is not a whole number"},
        {page + "kit/a 0 1 1 8 8 0.5 half 0 0 0 0\n", "index:2: the pivot"},
        {page + "kit/a 1 1 1 8 8 0.5 0.5 0 0 0 0\n", "index:2: page 1 was not declared"},
        {"kit/a 0 1 1 8 8 0.5 0.5 0 0 0 0\n", "index:1: page 0 was not declared"},
        {page + "kit/a 0 60 1 8 8 0.5 0.5 0 0 0 0\n", "index:2: the sprite lies outside its 64x64 page"},
        {page + "kit/a 0 1 1 0 8 0.5 0.5 0 0 0 0\n", "index:2: the sprite has no area"},
        {page + "kit/a 0 1 1 8 8 0.5 0.5 5 4 0 0\n", "index:2: the borders are wider"},
        {page + "kit/a 0 1 1 8 8 0.5 0.5 0 0 -1 0\n", "index:2: border '-1'"},
        {"@page 1 atlas-1.png 64 64\n", "index:1: pages must be numbered in order"},
        {"@page 0 ../atlas-0.png 64 64\n", "index:1: page file '../atlas-0.png' is not a plain file name"},
        {"@page 0 atlas-0.png 64 0\n", "index:1: the page size"},
        {page + "kit/a 0 1 1 8 8 0.5 0.5 0 0 0 0\nkit/a 0 20 1 8 8 0.5 0.5 0 0 0 0\n",
         "sprite 'kit/a' is listed twice"},
    };
    for (const Case& c : cases) {
        Atlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.Parse(c.text, "index", "/art", error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
        // A failed parse leaves nothing half read. The last row shows it best, as its page and its
        // first sprite were good before the repeated name was met.
        EXPECT_TRUE(atlas.Sprites().empty());
        EXPECT_TRUE(atlas.Pages().empty());
    }
    Atlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.Load("/nonexistent/atlas.txt", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(TinyBake, PacksTwoDrawingsWithTheirSidecar) {
    // The sidecar sits in the folder of its drawings and names them without that folder. Only red
    // is listed, so blue shows the defaults: a centred pivot and no borders.
    Write(root_ / "art/kit/sprites.yaml", "red: {border: [3, 4, 5, 6], pivot: [0.25, 1]}\n");
    ASSERT_EQ(Bake(), 0) << Errors();

    Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(root_ / "out/atlas.txt", error)) << error;
    ASSERT_EQ(atlas.Sprites().size(), 2u);
    const SpriteInfo* red = atlas.Find("kit/red");
    const SpriteInfo* blue = atlas.Find("kit/blue");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->width, 30);
    EXPECT_EQ(red->height, 20);
    EXPECT_EQ(red->borderLeft, 3);
    EXPECT_EQ(red->borderRight, 4);
    EXPECT_EQ(red->borderTop, 5);
    EXPECT_EQ(red->borderBottom, 6);
    EXPECT_FLOAT_EQ(red->pivotX, 0.25f);
    EXPECT_FLOAT_EQ(red->pivotY, 1.0f);
    EXPECT_EQ(blue->width, 12);
    EXPECT_EQ(blue->height, 40);
    EXPECT_FLOAT_EQ(blue->pivotX, 0.5f);
    EXPECT_FALSE(blue->IsNineSlice());
    ExpectPackedWell(atlas);
}

TEST_F(TinyBake, RefusesABadSidecar) {
    struct Case {
        const char *yaml, *says;
    } cases[] = {
        {"green: {border: [1, 1, 1, 1]}\n", "there is no sprite 'green' here"},
        {"red: {border: [20, 20, 0, 0]}\n", "wider than its 30x20 pixels"},
        {"red: {border: [1, 1]}\n", "border needs 4 numbers"},
        {"red: {pivot: [0.5, 0.5], scale: 2}\n", "unknown field 'scale'"},
        {"red: {border: [1, 1, 1\n", "sprites.yaml:"},
    };
    // The folder stays the same for all rows and only the sidecar is overwritten. The last row is
    // broken YAML, so just the file name in the message is checked, not the parser's wording.
    for (const Case& c : cases) {
        Write(root_ / "art/kit/sprites.yaml", c.yaml);
        EXPECT_NE(Bake(), 0) << c.yaml;
        EXPECT_NE(Errors().find(c.says), std::string::npos) << "got: " << Errors();
    }
}

TEST(Atlas, TheBuiltAtlasHoldsTheKit) {
    Atlas atlas;
    std::string error;
    // This path is relative to the test program, so the build must have baked the atlas before
    // this test runs.
    ASSERT_TRUE(atlas.Load(BinFolder() / "../assets/art/atlas.txt", error)) << error;
    ExpectPackedWell(atlas);

    // Every sprite that the kit's templates lean on, and the borders they stretch by.
    for (const char* name : {"kit/popup_frame", "kit/ribbon", "kit/button_green", "kit/button_pink", "kit/button_teal",
                             "kit/button_blue", "kit/list_row", "kit/input_field", "kit/progress_track",
                             "kit/progress_fill", "kit/slider_track", "kit/counter_plate"}) {
        const SpriteInfo* sprite = atlas.Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->IsNineSlice()) << name;
        // Strictly less leaves at least one column of pixels between the left and right borders.
        EXPECT_LT(sprite->borderLeft + sprite->borderRight, sprite->width) << name << " has no middle to stretch";
    }
    for (const char* name : {"kit/button_close", "kit/badge", "kit/star", "kit/star_empty", "kit/toggle_knob",
                             "kit/dimmer", "kit/pixel", "kit/glow", "kit/icon_coin", "kit/icon_heart", "kit/icon_home",
                             "bg/wall_tile", "bg/gingham_tile", "bg/shelf", "bg/window"})
        EXPECT_NE(atlas.Find(name), nullptr) << name;
    EXPECT_EQ(atlas.Find("kit/pixel")->width, 1);
    // The two states of the button are compared with each other and not with a number, so the
    // border may change as long as both drawings change together.
    EXPECT_EQ(atlas.Find("kit/button_green")->borderTop, atlas.Find("kit/button_green_pressed")->borderTop);
}
