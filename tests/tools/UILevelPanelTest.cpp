// The level list keeps following the level open on the board through removals and moves, so that
// the next save writes the same record; a chapter keeps its last level.
#include "../engine/EngineFixture.h"

#include "match3/levels/LevelManager.h"
#include "tools/editor/UILevelModes.h"
#include "tools/editor/UILevelPanel.h"

#include <string>

namespace {

// The tests remove and move levels through the panel, then ask LevelManager which record is open.
// Start has to run first in each test, because it writes the assets, loads the scene and sets
// panel_. A record is told by its move count rather than its position, so a test can tell "the
// same place" from "the same level".
class LevelListTest : public tartlet::testing::EngineTest {
protected:
    /// A chapter of `count` levels, level k wanting k + 10 moves (so a record shows who it is),
    /// and a chapter of one level.
    void Start(int count) {
        std::string levels;
        for (int k = 0; k < count; ++k) {
            levels += "<level index='" + std::to_string(k) + "'><requirements><requirement stat='t_steps' count='" +
                      std::to_string(k + 10) + "'/></requirements></level>";
        }
        // The second chapter holds a single level for the test that a last level cannot be
        // removed. The file is written before LoadScene because the scene names it as the
        // manager's textAsset.
        Write("levels/test.xml", "<?xml version='1.0'?><xml version='11.01'><chapters><chapter><level_data>" + levels +
                                     "</level_data></chapter><chapter><level_data><level index='0'/></level_data>"
                                     "</chapter></chapters></xml>");
        Write("templates/t/LevelButton.yaml",
              "name: LevelButton\nRect: {size: [100, 100]}\nUILevelNumItem: {}\n"
              "children: [{name: Label, Rect: {}, Text: {}}]\n");
        // The grid already holds the Plus object before the panel adds any level button, so it is
        // part of what Buttons counts.
        LoadScene("List",
                  "objects:\n"
                  "  - {name: Levels, LevelManager: {textAsset: levels/test.xml}}\n"
                  "  - name: Canvas\n"
                  "    Canvas: {}\n"
                  "    children:\n"
                  "      - name: List\n"
                  "        Rect: {size: [800, 800]}\n"
                  "        UILevelPanel: {container: Grid, ItemPrefab: t/LevelButton}\n"
                  "        children:\n"
                  "          - {name: Grid, Rect: {size: [800, 800]}, children: [{name: Plus, Rect: {}}]}\n");
        Frames(2);
        panel_ = UILevelPanel::inst.get();
        // A failed ASSERT returns from the function it stands in, which works only in a function
        // returning void.
        ASSERT_TRUE(panel_);
    }

    LevelManager& levels() { return *LevelManager::inst; }
    /// Who the open level is: its moves minus 10.
    int OpenRecord() { return levels().selectLevelData()->GetRequirementNeed("t_steps") - 10; }
    int Buttons() { return static_cast<int>(Find("Canvas/List/Grid")->children().size()); }

    UILevelPanel* panel_ = nullptr;
};

TEST_F(LevelListTest, ARemovalFollowsTheOpenLevelOrOpensTheOneAtItsPlace) {
    // Record 3 of 0 to 5 is open each time. Removing 1 keeps record 3 open, now at index 2.
    // Removing 3 itself opens record 4, which slides into index 3. Removing 5, behind the open
    // level, changes nothing for it.
    const struct {
        int removed;
        int openAfter;  // the record open afterwards
    } cases[] = {{1, 3}, {3, 4}, {5, 3}};
    for (const auto& c : cases) {
        Start(6);
        levels().selectLevel(3);
        ASSERT_TRUE(panel_->OnRemoveLevel(c.removed));
        EXPECT_EQ(OpenRecord(), c.openAfter) << "removed " << c.removed;
        EXPECT_EQ(levels().GetLevelsCount(0), 5);
        Frames(1);
        EXPECT_EQ(Buttons(), 6) << "five buttons and the plus";
    }
}

TEST_F(LevelListTest, AChapterKeepsItsLastLevelAndRemoveModeEnds) {
    Start(2);
    // The flag is static and outlives the panel. A refused removal must clear it as well, which is
    // checked last.
    UIRemoveLevel::RemoveLevel = true;
    levels().selectChapter(1);
    EXPECT_FALSE(panel_->OnRemoveLevel(0));
    EXPECT_EQ(levels().GetLevelsCount(1), 1);
    EXPECT_FALSE(UIRemoveLevel::RemoveLevel);
}

TEST_F(LevelListTest, AMoveFollowsTheOpenLevel) {
    // The target is the index the level ends up at. Moving the open level 1 to 4 leaves it at 4.
    // Moving 0 to 2 passes over the open level 1 and pulls it down to 0, while moving 4 to 0
    // pushes the open level 2 up to 3.
    const struct {
        int from, to, open, openAfter;
    } cases[] = {{1, 4, 1, 4}, {0, 2, 1, 0}, {4, 0, 2, 3}, {5, 0, 3, 4}};
    for (const auto& c : cases) {
        Start(6);
        levels().selectLevel(c.open);
        panel_->MoveLevel(c.from, c.to);
        EXPECT_EQ(levels().selectLevel(), c.openAfter) << c.from << " to " << c.to;
        EXPECT_EQ(OpenRecord(), c.open) << "the same record stays open";
        // The record stores its own index as well, and that has to be renumbered along with its
        // place in the list.
        EXPECT_EQ(levels().selectLevelData()->index, c.openAfter);
    }
}

}  // namespace
