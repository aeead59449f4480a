// The level catalogue: its document both ways, tolerant reading, damaged values, stars, selection
// and the editor's operations.
#include "../engine/EngineFixture.h"

#include "match3/levels/LevelManager.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"

#include <functional>

namespace match3test {
namespace {

using LevelData = LevelManager::LevelData;

// Runs each test against a fresh LevelManager and keeps the log lines of level Warning and above
// in logged_. Most reading tests check two things together: the data that results from an input,
// and whether a line was logged about it. An empty logged_ therefore means that the input was
// accepted without complaint.
class LevelManagerTest : public tartlet::testing::EngineTest {
protected:
    LevelManagerTest() {
        // The sink is set before the manager is added, so warnings raised while the component
        // starts up are kept too. Lower levels are dropped, otherwise ordinary messages would
        // break the checks that logged_ is empty or holds an exact number of lines.
        tartlet::Log::SetSink([this](tartlet::LogLevel level, std::string_view text) {
            if (level >= tartlet::LogLevel::Warning) logged_.emplace_back(text);
        });
        levels_ = engine_->scene().CreateObject("Levels")->AddComponent<LevelManager>();
    }

    // Matches a part of any kept line, wherever it stands, so a test has to clear logged_ first
    // when an earlier step could have logged the same words.
    bool Logged(std::string_view part) const {
        for (const std::string& line : logged_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    /// A catalogue of one chapter holding the given level elements.
    static std::string Catalogue(const std::string& levels) {
        // The text goes in unescaped, so the caller passes well-formed elements. The root element
        // is itself named xml, next to the declaration of the same name.
        return "<?xml version=\"1.0\"?><xml version=\"11.01\"><chapters><chapter><level_data>" + levels +
               "</level_data></chapter></chapters></xml>";
    }

    /// Chapter 0 with levels of the given names (in their typesChance, to tell them apart).
    void LevelsNamed(std::initializer_list<const char*> names) {
        // Assigning one empty chapter drops everything from an earlier call, so a test can lay out
        // its levels more than once.
        levels_->data.chapters.assign(1, {});
        for (const char* name : names) levels_->AddLevel(0)->typesChance = name;
    }
    // Joins each level's name and its stored index, as in "a0 b1 ", with a space after the last
    // one too. Showing both catches a level that moved without being renumbered.
    std::string Order(int chapter = 0) {
        std::string order;
        for (const LevelData& level : levels_->data.chapters[chapter].levels) {
            order += level.typesChance + std::to_string(level.index) + " ";
        }
        return order;
    }

    LevelManager* levels_ = nullptr;
};

// A level with values in every list, so that an element lost in writing or reading shows up as an
// inequality. The values must also stay valid for its 3 x 2 board, cells 0 to 5 and six entries
// per list, because the start-up test expects loading to mend nothing in it.
LevelData EveryElement() {
    LevelData level;
    level.index = 7;
    level.levelVer = 12;
    level.levelVerDate = tartlet::DateTime::FromParts(2023, 4, 5, 6, 7, 8, tartlet::DateTime::Kind::Utc);
    // FromParts gives whole seconds only. The added 1234500 ticks are 0.12345 s, so the fraction
    // has to survive the text form as well.
    level.levelVerDate = tartlet::DateTime(level.levelVerDate.ticks() + 1234500, tartlet::DateTime::Kind::Utc);
    level.typesChance = "0:100;1:50;15:10";
    level.starsScore = "1500;2500;4500";
    level.field.rows = 3;
    level.field.cols = 2;
    level.field.types = "1 2 0 8 13 3";
    // 2199023255552 is 2 to the power 41, so a reader that keeps flags in 32 bits fails the round
    // trip.
    level.field.flags = "0 2 2199023255552 268435456 1 0";
    level.field.bonuses = "0 3 0 0 0 0";
    level.field.wind = "0 1 2 3 0 0";
    level.field.enterPoints = "True False False True False False";
    level.requirements = {{"t_steps", 20}, {"t_matchElem3", 15}, {"t_stars", 2}};
    // The order is move number, start cell, end cell, new cell; -1 stands for a cell that is not
    // given.
    level.steps = {{3, 0, 5, -1}, {4, -1, -1, 2}};
    level.displays = {{0}, {5}};
    level.rewards = {{"Bomb1", 2}};
    level.enters = {{1, 0}};
    level.exits = {{4, 0}};
    level.factories = {{3, 40, FactoryType::CoockieAirplane}};
    level.isBattle = true;
    level.isHard = true;
    level.isShowChocolate = true;
    level.jewelSprite = {0, 1, 2, 0, 0, 3, 1};
    level.special = {25, "1 4"};
    level.bee = {3, 1};
    level.jd = {1, 4, 12};
    return level;
}

TEST_F(LevelManagerTest, WithoutACatalogueThereIsOneEditorLevel) {
    ASSERT_EQ(levels_->chaptersCount(), 1);
    ASSERT_EQ(levels_->GetLevelsCount(0), 1);
    const LevelData& level = *levels_->GetLevelData(0, 0);
    EXPECT_EQ(level.requirements, (std::vector<LevelManager::StatData>{{"t_steps", 10}}));
    EXPECT_EQ(level.typesChance, "1:100;2:100;3:100;4:100;5:100");
    EXPECT_EQ(level.starsScore, "2000;3000;4000");
    EXPECT_EQ(LevelManager::inst.get(), levels_);
    // Only the manager that became inst gets the editor level; one added while inst is taken
    // starts with no chapters.
    auto* second = engine_->scene().CreateObject("More")->AddComponent<LevelManager>();
    EXPECT_EQ(LevelManager::inst.get(), levels_) << "the first instance stays";
    EXPECT_EQ(second->chaptersCount(), 0);
}

TEST_F(LevelManagerTest, ALevelWithEveryElementComesBackWhole) {
    LevelManager::RootData root;
    root.chapters.resize(2);
    // Chapter 0 stays empty and the second level is all defaults, so the round trip also covers a
    // chapter without levels and a level with nothing set.
    root.chapters[1].levels = {EveryElement(), LevelData{}};
    levels_->data = root;
    const std::string text = levels_->GetLevelsStr();
    EXPECT_NE(text.find("<xml version=\"11.01\">"), std::string::npos);
    // This spelling of the tag is part of the format; the damaged catalogues below use it for
    // reading too.
    EXPECT_NE(text.find("<facories>"), std::string::npos);

    LevelManager::RootData read;
    std::string error;
    ASSERT_TRUE(LevelManager::Parse(text, read, error)) << error;
    // The written text carries the writer's version, while this local copy still has its own, so
    // it is aligned before the comparison.
    root.version = "11.01";
    EXPECT_EQ(read, root);
    // Writing what was read must give the same text again, so saving an unchanged catalogue does
    // not alter it.
    EXPECT_EQ(LevelManager::Write(read), text);
    EXPECT_TRUE(logged_.empty());
}

TEST_F(LevelManagerTest, ReadsCataloguesOfOtherWriters) {
    const std::string text = R"(<?xml version='1.0' encoding='utf-8'?>
<xml version='10.2' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <chapters>
    <chapter>
      <level_data>
        <level index='3' levelVerDate='2019-03-05T12:34:56.1234567+03:00' isHard="True" colour="red">
          <field rows='12' cols="7" extra='1'><types>  1 2
            3 </types></field>
          <requirements><requirement stat='t_score' count='5000' /></requirements>
          <unknownElement />
        </level>
        <level levelVerDate="2020-01-02" />
      </level_data>
    </chapter>
  </chapters>
</xml>)";
    LevelManager::RootData read;
    std::string error;
    ASSERT_TRUE(LevelManager::Parse(text, read, error)) << error;
    EXPECT_EQ(read.version, "10.2");
    ASSERT_EQ(read.chapters.at(0).levels.size(), 2u);
    const LevelData& first = read.chapters[0].levels[0];
    EXPECT_EQ(first.index, 3);
    EXPECT_TRUE(first.isHard);
    EXPECT_EQ(first.levelVer, 1) << "a missing attribute keeps its default";
    EXPECT_EQ(first.starsScore, "1000;3000;5000");
    EXPECT_EQ(first.field.rows, 12);
    EXPECT_EQ(first.field.cols, 7);
    // Parse trims the ends of the list but leaves the line break inside it; the list is brought to
    // the board's size only by LoadFromString, at the end of this test.
    EXPECT_EQ(first.field.types, "1 2\n            3");
    EXPECT_EQ(first.requirements, (std::vector<LevelManager::StatData>{{"t_score", 5000}}));
    // 12:34:56.1234567 at +03:00 is 09:34:56.1234567 UTC.
    EXPECT_EQ(first.levelVerDate.ToText(), "03/05/2019 09:34:56");
    // ToText stops at whole seconds, so the fraction is read from the ticks: 0.1234567 s is
    // 1234567 ticks of 100 ns.
    EXPECT_EQ(first.levelVerDate.ticks() % tartlet::DateTime::kTicksPerSecond, 1234567);
    const LevelData& second = read.chapters[0].levels[1];
    EXPECT_EQ(second.field, LevelManager::FieldData{}) << "no field element: the empty 9 x 9 board";
    EXPECT_EQ(second.levelVerDate.ToText(), "01/02/2020 00:00:00");
    EXPECT_TRUE(logged_.empty());

    // Checking mends the short list and the loaded catalogue is the one read.
    ASSERT_TRUE(levels_->LoadFromString(text));
    // 84 cells of one digit each with 83 spaces between them make 167 characters: the three
    // entries given were padded to the full board.
    EXPECT_EQ(levels_->GetLevelData(0, 0)->field.types.size(), 12u * 7u * 2 - 1);
}

TEST_F(LevelManagerTest, DamagedValuesAreLoggedAndSkipped) {
    struct Case {
        const char* level;  // a level element of a 2 x 2 board unless it says otherwise
        const char* logPart;
        std::function<void(const LevelData&)> check;
    };
    // Leaves the level element open, so that a case can add steps, portals or factories after the
    // field before closing it.
    auto board = [](const std::string& lists) { return "<level><field rows='2' cols='2'>" + lists + "</field>"; };
    // An entry in a per-cell list is replaced by 0 and not removed, since removing it would shift
    // the later entries onto other cells.
    const std::string types = board("<types>1 2 x 4</types>") + "</level>";
    const std::string unknownType = board("<types>1 2 99 4</types>") + "</level>";
    const std::string shortTypes = board("<types>1 2 3</types>") + "</level>";
    const std::string flags = board("<flags>1 2 abc 0</flags>") + "</level>";
    // 1125899906842625 is 2 to the power 50 plus 1. Only the unknown high bit is cleared; the 1
    // beside it stays.
    const std::string unknownLayer = board("<flags>1125899906842625 0 0 0</flags>") + "</level>";
    // A short bonuses list stays short, unlike types, which is filled up with zeros.
    const std::string bonuses = board("<bonuses>0 16</bonuses>") + "</level>";
    // Two repairs in one list: the 5 becomes 0 and the fifth entry is cut off.
    const std::string winds = board("<wind>0 5 1 1 2</wind>") + "</level>";
    const std::string entries = board("<enterPoints>True maybe</enterPoints>") + "</level>";
    // A 2 x 2 board ends at cell 3, so end cell 9 and new cell 4 each drop their whole step, and
    // only step 3 is left.
    const std::string steps = board("") + "<steps><step step='1' itrStart='0' itrEnd='9'/><step step='2' itrNew='4'/>" +
                              "<step step='3' itrStart='0' itrEnd='3'/></steps></level>";
    const std::string portals = board("") + "<portalEnters><portalEnter itr='-3' id='0'/></portalEnters></level>";
    // A factory off the board is dropped, but one with a bad chance or type is kept: 150 is
    // lowered to 100 and the unreadable type becomes None.
    const std::string factories = board("") +
                                  "<facories><factory itr='10' chance='5' type='Super'/>"
                                  "<factory itr='1' chance='150' type='Rocket'/></facories></level>";
    // These are cell numbers and not one entry per cell, so bad ones are left out without a zero
    // in their place.
    const std::string special = board("") + "<special chance='0'><indexes>1 7 x 2</indexes></special></level>";
    const std::string displays = board("") + "<displays><display pivot='4'/><display pivot='3'/></displays></level>";
    // Case holds plain character pointers, so the strings built above must outlive this array. A
    // board size that cannot be built replaces the whole field with the default one, its lists
    // included.
    const Case cases[] = {
        {"<level><field rows='0' cols='3'><types>1 2 3</types></field></level>", "cannot be built",
         [](const LevelData& level) { EXPECT_EQ(level.field, LevelManager::FieldData{}); }},
        {"<level><field rows='200' cols='3'/></level>", "cannot be built",
         [](const LevelData& level) { EXPECT_EQ(level.field.rows, 9); }},
        {types.c_str(), "types entry 2 'x'", [](const LevelData& level) { EXPECT_EQ(level.field.types, "1 2 0 4"); }},
        {unknownType.c_str(), "types entry 2 '99'",
         [](const LevelData& level) { EXPECT_EQ(level.field.types, "1 2 0 4"); }},
        {shortTypes.c_str(), "types holds 3 entries for 4 cells",
         [](const LevelData& level) { EXPECT_EQ(level.field.types, "1 2 3 0"); }},
        {flags.c_str(), "flags entry 2 'abc'", [](const LevelData& level) { EXPECT_EQ(level.field.flags, "1 2 0 0"); }},
        {unknownLayer.c_str(), "layers that do not exist",
         [](const LevelData& level) { EXPECT_EQ(level.field.flags, "1 0 0 0"); }},
        {bonuses.c_str(), "bonuses entry 1 '16'",
         [](const LevelData& level) { EXPECT_EQ(level.field.bonuses, "0 0"); }},
        {winds.c_str(), "wind holds 5 entries for 4 cells",
         [](const LevelData& level) { EXPECT_EQ(level.field.wind, "0 0 1 1"); }},
        {entries.c_str(), "enterPoints entry 1 'maybe'",
         [](const LevelData& level) { EXPECT_EQ(level.field.enterPoints, "True False"); }},
        {steps.c_str(), "step 1 (0 9 -1)",
         [](const LevelData& level) { EXPECT_EQ(level.steps, (std::vector<LevelManager::StepData>{{3, 0, 3, -1}})); }},
        {portals.c_str(), "portal entrance -3", [](const LevelData& level) { EXPECT_TRUE(level.enters.empty()); }},
        {factories.c_str(), "factory 10 is off the board",
         [](const LevelData& level) {
             // A failed ASSERT returns from this lambda only; the loop goes on with the next case.
             ASSERT_EQ(level.factories.size(), 1u);
             EXPECT_EQ(level.factories[0].chance, 100);
             EXPECT_EQ(level.factories[0].type, FactoryType::None);
         }},
        {factories.c_str(), "type 'Rocket' cannot be read", [](const LevelData&) {}},
        {special.c_str(), "special piece cell '7'",
         [](const LevelData& level) { EXPECT_EQ(level.special.indexes, "1 2"); }},
        {displays.c_str(), "display pivot 4",
         [](const LevelData& level) { EXPECT_EQ(level.displays, (std::vector<LevelManager::DisplayData>{{3}})); }},
        {"<level typesChance='1:100;x:3;2:-5;3:50;;'/>", "typesChance pair 'x:3'",
         [](const LevelData& level) { EXPECT_EQ(level.typesChance, "1:100;3:50"); }},
        {"<level levelVer='abc' index='2'/>", "levelVer 'abc' cannot be read",
         [](const LevelData& level) {
             // One unreadable attribute falls back to its own default and leaves its neighbours as
             // read.
             EXPECT_EQ(level.levelVer, 1);
             EXPECT_EQ(level.index, 2);
         }},
        {"<level levelVerDate='yesterday'/>", "levelVerDate 'yesterday'", [](const LevelData&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Every case loads into chapter 0 level 0, so a line left from the case before could
        // satisfy the checks below.
        logged_.clear();
        // Damage inside a level does not fail the load; only a text that is no catalogue does.
        ASSERT_TRUE(levels_->LoadFromString(Catalogue(c.level)));
        EXPECT_TRUE(Logged(c.logPart)) << (logged_.empty() ? std::string("nothing logged") : logged_.front());
        EXPECT_TRUE(Logged("chapter 0 level 0")) << "the line names the level";
        c.check(*levels_->GetLevelData(0, 0));
    }
}

TEST_F(LevelManagerTest, ATextThatIsNoCatalogueChangesNothing) {
    // Marks the loaded catalogue, so that a failed load which cleared or replaced it would be
    // noticed. The two texts are a document with another root and one that breaks off.
    levels_->data.chapters[0].levels[0].typesChance = "kept";
    EXPECT_FALSE(levels_->LoadFromString("<html><body/></html>"));
    EXPECT_FALSE(levels_->LoadFromString("<xml><chapters>"));
    EXPECT_EQ(levels_->GetLevelData(0, 0)->typesChance, "kept");
    EXPECT_TRUE(Logged("LevelManager.LoadFromString"));
}

TEST_F(LevelManagerTest, StarsFromScores) {
    LevelData level;
    struct Case {
        const char* thresholds;
        int score;
        int stars;
    };
    // Reaching a threshold exactly earns its star. A list that is not exactly three numbers gives
    // no stars, however high the score.
    const Case cases[] = {
        {"1000;3000;5000", 999, 0},  {"1000;3000;5000", 1000, 1}, {"1000;3000;5000", 3000, 2},
        {"1000;3000;5000", 9000, 3}, {"1000;3000", 9000, 0},      {"1000;3000;5000;7000", 9000, 0},
        {"1000;many;5000", 9000, 0},
    };
    for (const Case& c : cases) {
        level.starsScore = c.thresholds;
        EXPECT_EQ(level.GetStarsByScore(c.score), c.stars) << c.thresholds << " " << c.score;
    }
    EXPECT_TRUE(Logged("'many', which is no number"));

    level.starsScore = "1000;3000;5000";
    EXPECT_EQ(level.GetScoreByStars(2), 3000);
    logged_.clear();
    // A star count outside the range is logged and moved to the nearest end: 4 is answered as 3
    // and 0 as 1.
    EXPECT_EQ(level.GetScoreByStars(4), 5000);
    EXPECT_EQ(level.GetScoreByStars(0), 1000);
    EXPECT_TRUE(Logged("outside 1 to 3"));
    level.starsScore = "1000;3000";
    EXPECT_EQ(level.GetScoreByStars(3), 0);
    EXPECT_TRUE(Logged("no three thresholds"));

    level.requirements = {{"t_matchElem1", 12}};
    EXPECT_EQ(level.GetRequirementNeed("t_matchElem1"), 12);
    EXPECT_EQ(level.GetRequirementNeed("t_score"), 0);
    // The pairs sit on both sides of each border: 21 to 39 is location 1, 40 to 60 is location 2,
    // and indexes before and after fall back to 0.
    const std::pair<int, int> locations[] = {{20, 0}, {21, 1}, {39, 1}, {40, 2}, {60, 2}, {61, 0}};
    for (auto [index, location] : locations) {
        level.index = index;
        EXPECT_EQ(level.location(), location) << index;
    }
}

TEST_F(LevelManagerTest, SelectionIsClamped) {
    levels_->AddChapter();
    // A new chapter already has one level, so nine more make ten and the last position is 9.
    for (int k = 0; k < 9; ++k) levels_->AddLevel(1);
    levels_->selectChapter(0);
    levels_->selectChapter(5);
    EXPECT_EQ(levels_->selectChapter(), 1);
    EXPECT_EQ(levels_->selectLevel(), 0);
    levels_->selectLevel(50);
    EXPECT_EQ(levels_->selectLevel(), 9);
    // Compares pointers: the selection is the catalogue's own level and not a copy, so edits
    // through it reach the catalogue.
    EXPECT_EQ(levels_->selectLevelData(), levels_->GetLevelData(1, 9));
    // Lookups do not clamp as selection does; a position outside the catalogue gives null or a
    // count of 0.
    EXPECT_EQ(levels_->GetLevelData(2, 0), nullptr);
    EXPECT_EQ(levels_->GetLevelsCount(-1), 0);

    levels_->RemoveChapter(0);
    EXPECT_EQ(levels_->chaptersCount(), 2) << "chapter 0 stays";
    // Chapter 1 is the selected one, with level 9 selected. Chapter 0 has a single level, so both
    // selections have to come back to 0.
    levels_->RemoveChapter(1);
    EXPECT_EQ(levels_->chaptersCount(), 1);
    EXPECT_EQ(levels_->selectChapter(), 0) << "the selection follows into the catalogue";
    EXPECT_EQ(levels_->selectLevel(), 0);
    ASSERT_NE(levels_->selectLevelData(), nullptr);
}

TEST_F(LevelManagerTest, RemovingAndMovingLevelsNumbersThemByPosition) {
    LevelsNamed({"a", "b", "c", "d", "e", "f"});
    levels_->RemoveLevel(0, 3);
    EXPECT_EQ(Order(), "a0 b1 c2 e3 f4 ");
    // The log counts levels from 1, so position 3 is reported as level 4.
    EXPECT_TRUE(Logged("Был удален уровень 4"));
    levels_->RemoveLevel(0, 0);
    EXPECT_EQ(Order(), "b0 c1 e2 f3 ") << "the first level's removal leaves indexes from 0";

    LevelsNamed({"a", "b", "c"});
    // This is a move and not a swap: a goes to position 2 while b and c close up. A swap would
    // give c b a.
    levels_->FlipLevels(0, 0, 2);
    EXPECT_EQ(Order(), "b0 c1 a2 ");
    EXPECT_TRUE(Logged("Уровень 1 был вставлен перед уровнем 3"));

    // Each of the four refused calls below must log exactly one line, so the count starts from
    // empty.
    logged_.clear();
    levels_->selectLevel(2);
    levels_->RemoveLevel(0, 5);
    levels_->RemoveLevel(3, 0);
    levels_->FlipLevels(0, 0, 3);
    levels_->FlipLevels(0, -1, 0);
    EXPECT_EQ(Order(), "b0 c1 a2 ") << "positions outside the chapter change nothing";
    EXPECT_EQ(logged_.size(), 4u);
    // The selected level is the last one and is removed itself, so the selection steps back to the
    // new last position.
    levels_->RemoveLevel(0, 2);
    EXPECT_EQ(levels_->selectLevel(), 1) << "the selection stays inside the chapter";
}

TEST_F(LevelManagerTest, SaveWritesTheCatalogueToTheDataFolder) {
    std::string error;
    auto folder = tartlet::DataFolder::Open(root_ / "data", error);
    ASSERT_TRUE(folder) << error;
    // The engine gets a bare pointer; the test keeps ownership of the folder.
    engine_->SetService<tartlet::DataFolder>(folder.get());
    levels_->data.version = "1.0.0";
    levels_->data.chapters[0].levels[0] = EveryElement();
    levels_->Save();
    auto file = tartlet::AtomicFile::Read(folder->File("levels.xml"));
    ASSERT_TRUE(file.exists);
    LevelManager::RootData read;
    ASSERT_TRUE(LevelManager::Parse(file.contents, read, error)) << error;
    // The file carries the writer's version and not the 1.0.0 set above.
    EXPECT_EQ(read.version, "11.01");
    EXPECT_EQ(read, levels_->data);
    // The engine outlives this local folder, so its pointer is withdrawn before the folder is
    // destroyed.
    engine_->SetService<tartlet::DataFolder>(nullptr);
}

TEST_F(LevelManagerTest, TheShippedCatalogueIsReadAtStartUp) {
    LevelData level = EveryElement();
    LevelManager::RootData root;
    root.chapters.resize(1);
    root.chapters[0].levels = {level, level};
    Write("levels/catalogue.xml", LevelManager::Write(root));
    LoadScene("Map", "objects:\n  - {name: Levels, LevelManager: {textAsset: levels/catalogue.xml}}\n");
    // The fixture's levels_ belongs to the scene before, so the test goes through inst from here
    // on.
    LevelManager* shipped = LevelManager::inst.get();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(&shipped->object(), Find("Levels"));
    // The fixture's manager had one level; two show that inst is now the one from the loaded
    // scene.
    EXPECT_EQ(shipped->GetLevelsCount(0), 2);
    // The level keeps index 7 although it stands at position 1: loading does not renumber levels,
    // only the editor's operations do.
    EXPECT_EQ(shipped->data.chapters[0].levels[1], level);
}

}  // namespace
}  // namespace match3test
