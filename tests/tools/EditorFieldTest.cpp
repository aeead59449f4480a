// The editor's painter on a small board: palette modes, what a paint does to a cell, and what a
// save writes into the catalogue.
#include "../board/BoardFixture.h"

#include "match3/levels/LevelManager.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"
#include "tools/editor/EditorField.h"

#include <string>
#include <vector>

namespace {

using Match3::CellFlag;

// Paints on a six-cell board through EditorField and compares three places that must agree: the
// cell data in field(), the pieces shown by view() and the catalogue entry in level(). Paints,
// fills and resizes act on the board at once, while the cell lists of the catalogue follow only at
// Save. Every test calls StartEditor first, because editor_ is null until then.
constexpr const char* kTiles[] = {"Brick",      "Brick2",          "Brick3", "Backing", "Nut",
                                  "Jelly",      "Honey",           "Syrup",  "Blank",   "Stone",
                                  "EnterPoint", "TruePortalEnter", "cell_1", "cell_2"};

class EditorFieldTest : public boardtest::BoardTest {
protected:
    /// The editor scene in small: a board of 3 rows (along i) and 2 columns, the board view and rules disabled.
    void StartEditor() {
        // Each tile template is a file with nothing but a name, which is enough for the pool's
        // table below to refer to it.
        for (const char* name : kTiles)
            Write(std::string("templates/t/") + name + ".yaml", std::string("name: ") + name + "\n");
        // Each text line of the level runs along i, so its two lines of three cells make the 3
        // rows and 2 columns: the second cell of the first line is Itr(1, 0).
        Write("levels/test.xml", "<?xml version='1.0'?><xml version='11.01'><chapters><chapter><level_data>" +
                                     LevelXml("r+ g+ b+\ny  p  .\n") + "</level_data></chapter></chapters></xml>");
        std::string pieces, table;
        // The piece templates are named twice, once in the view's list, where the position is the
        // piece type, and once in the pool's table. A type added to one has to be in the other
        // too.
        for (int type = 0; type < kPieceTemplates; ++type) {
            pieces += (type ? ", t/Piece" : "t/Piece") + std::to_string(type);
            table += "        - {template: t/Piece" + std::to_string(type) + "}\n";
        }
        for (const char* name : kTiles) table += std::string("        - {template: t/") + name + "}\n";
        LoadScene("Editor",
                  "objects:\n"
                  "  - {name: Levels, LevelManager: {textAsset: levels/test.xml}}\n"
                  "  - name: Pool\n"
                  "    Spawner: {}\n"
                  "    Assets:\n"
                  "      assets:\n" +
                      table +
                      "  - name: GameField\n"
                      "    Match3Logic: {enabled: false}\n"
                      "    GameField: {enabled: false, JewelTemplates: [" +
                      pieces +
                      "]}\n"
                      "    EditorField: {}\n"
                      "    children: [{name: Rules, TruePortalController: {}}]\n");
        Frames(2);
        // The view pointer is inherited from the board fixture and has to be set to this scene's
        // GameField before a test looks at pieces through view().
        view_ = Find("GameField")->GetComponent<GameField>();
        editor_ = EditorField::inst.get();
        ASSERT_TRUE(editor_);
    }

    // Returns the catalogue's own entry, not a copy: goals set through it are the ones that Save
    // works on, and a later call shows what Save wrote.
    LevelManager::LevelData& level() { return *LevelManager::inst->selectLevelData(); }

    EditorField* editor_ = nullptr;
};

// A snapshot of all palette modes, compared as a whole so that a mode left on by mistake fails as
// well as a wrong one. The off values are -1, CellFlag::None and false.
struct Modes {
    int jewel;
    CellFlag flag;
    int wind;
    bool special, enter, enterDestroy;
    bool operator==(const Modes&) const = default;
};

// The values are matched by position, so their order must follow the members of Modes; the three
// booleans would swap without any complaint from the compiler.
Modes ModesOf(const EditorField& e) {
    return {e.selectJewelType, e.selectFlag,       e.selectWindType,
            e.selectSpecial,   e.selectEnterPoint, e.selectEnterPointDestroy};
}

TEST_F(EditorFieldTest, EveryPaletteOperationLeavesOnlyItsOwnMode) {
    StartEditor();
    EXPECT_EQ(ModesOf(*editor_), (Modes{0, CellFlag::None, -1, false, false, false})) << "starts on colour 0";
    struct Row {
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*choose)(EditorField&);
        Modes expected;
    };
    // The argument is not always what gets stored: OnSelectWind(2) stores 2 and OnSelectJewel(5)
    // stores 5, but OnSelectFlag(8) selects Brick and OnSelectFlagAdditional(2) selects Honey.
    const Row rows[] = {
        {[](EditorField& e) { e.OnSelectWind(2); }, {-1, CellFlag::None, 2, false, false, false}},
        {[](EditorField& e) { e.OnSelectFlag(8); }, {-1, CellFlag::Brick, -1, false, false, false}},
        {[](EditorField& e) { e.OnSelectFlagAdditional(2); }, {-1, CellFlag::Honey, -1, false, false, false}},
        {[](EditorField& e) { e.OnSelectSpecial(); }, {-1, CellFlag::None, -1, true, false, false}},
        {[](EditorField& e) { e.OnSelectEnterPoint(); }, {-1, CellFlag::None, -1, false, true, false}},
        {[](EditorField& e) { e.OnSelectEnterPointDestroy(); }, {-1, CellFlag::None, -1, false, false, true}},
        {[](EditorField& e) { e.OnSelectJewel(5); }, {5, CellFlag::None, -1, false, false, false}},
        {[](EditorField& e) { e.OnDelSelect(); }, {-1, CellFlag::None, -1, false, false, false}},
    };
    for (const Row& row : rows) {
        // Special mode is switched on first, so that each operation has a foreign mode to clear.
        // For the special row this chooses it twice, which shows that the choice does not toggle.
        editor_->OnSelectSpecial();
        row.choose(*editor_);
        EXPECT_EQ(ModesOf(*editor_), row.expected);
    }
    editor_->OnSelectFlag(8);
    editor_->OnSelectFlagAdditional(99);
    EXPECT_EQ(editor_->selectFlag, CellFlag::Brick) << "an unknown offset keeps the layer";
}

TEST_F(EditorFieldTest, PaintingPiecesAndLayers) {
    StartEditor();
    const int cell = Itr(1, 0);  // colour 1
    editor_->EditorSetData(cell, 1, CellFlag::None);
    EXPECT_EQ(field().GetType(cell), -1) << "the same colour again removes the piece";
    EXPECT_FALSE(view().GetJewel(cell));

    // The cell is empty by now. Piece 3 goes in, backing is laid under it, and piece 4, being
    // another type, replaces 3 instead of emptying the cell.
    editor_->EditorSetData(cell, 3, CellFlag::None);
    editor_->EditorSetData(cell, -1, CellFlag::Backing);
    editor_->EditorSetData(cell, 4, CellFlag::None);
    EXPECT_EQ(field().GetType(cell), 4);
    EXPECT_TRUE(field().IsState(cell, CellFlag::Backing)) << "a piece on backing keeps it";

    const int brick = Itr(0, 1);
    // Painting the third stage sets the flags of all three stages and takes the piece away, both
    // from the cell data and from the view.
    editor_->EditorSetData(brick, -1, CellFlag::Brick3);
    EXPECT_TRUE(field().IsState(brick, CellFlag::Brick | CellFlag::Brick2 | CellFlag::Brick3));
    EXPECT_EQ(field().GetType(brick), -1);
    EXPECT_FALSE(view().GetJewel(brick));
    // The lowest stage is painted on a full brick: any stage already there makes the paint a
    // removal, not a step down to one stage.
    editor_->EditorSetData(brick, -1, CellFlag::Brick);
    EXPECT_FALSE(field().HasAny(brick, CellFlag::Brick | CellFlag::Brick2 | CellFlag::Brick3)) << "all stages go";

    const int plain = Itr(2, 0);
    editor_->EditorSetData(plain, -1, CellFlag::Nut);
    EXPECT_FALSE(field().IsState(plain, CellFlag::Nut)) << "a nut needs backing or a brick";

    const int jelly = Itr(0, 0);
    editor_->EditorSetData(jelly, -1, CellFlag::Jelly);
    EXPECT_TRUE(view().GetJewel(jelly));
    EXPECT_EQ(field().GetType(jelly), 0) << "the piece under the jelly keeps its type";
}

TEST_F(EditorFieldTest, EveryClearingForgetsPortalIds) {
    StartEditor();
    const int first = Itr(0, 0), second = Itr(1, 0), third = Itr(2, 0);
    editor_->EditorSetData(first, -1, CellFlag::TruePortalEnter);
    editor_->EditorSetData(second, -1, CellFlag::TruePortalEnter);
    auto& portals = *TruePortalController::inst;
    EXPECT_EQ(portals.GetEnterId(first), 0);
    EXPECT_EQ(portals.GetEnterId(second), 1) << "the second entrance takes the next free id";
    // Type -1 together with CellFlag::None is the eraser; the other paints pass either a type or a
    // flag.
    editor_->EditorSetData(first, -1, CellFlag::None);
    EXPECT_EQ(portals.GetEnterId(first), -1) << "the eraser forgets the id";
    editor_->EditorSetData(third, -1, CellFlag::TruePortalEnter);
    editor_->EditorSetData(third, -1, CellFlag::Blank);
    EXPECT_EQ(portals.GetEnterId(third), -1) << "a Blank paint clears the cell, and its id with it";
}

TEST_F(EditorFieldTest, SaveWritesTheBoardInCellOrderAndTheHoneyGoalOnce) {
    StartEditor();
    // The goals are replaced by a single one that has nothing to do with the board, so a honey
    // goal found later can only come from Save.
    level().requirements = {{"t_steps", 20}};
    // Every cell is erased first, then cells 0 to 4 get a piece whose type is the cell number.
    // Cell 5 stays empty at type -1, so type + 1 gives 1 2 3 4 5 0.
    for (int itr = 0; itr < field().numCells(); ++itr) {
        editor_->EditorSetData(itr, -1, CellFlag::None);
        if (itr < 5) editor_->EditorSetData(itr, itr, CellFlag::None);
    }
    editor_->EditorSetData(Itr(1, 2), -1, CellFlag::Honey);
    editor_->EditorSetData(Itr(1, 1), -1, CellFlag::Honey);
    const int version = level().levelVer;
    // Saving twice raises the version by two, but the second save must update the honey goal
    // rather than add another. Its need is 2, one for each honey painted above.
    editor_->Save();
    editor_->Save();
    const LevelManager::FieldData& saved = level().field;
    EXPECT_EQ(saved.types, "1 2 3 4 5 0") << "in cell-number order, type + 1";
    EXPECT_EQ(saved.enterPoints, "False False False False False False");
    EXPECT_EQ(saved.wind, "0 0 0 0 0 0");
    EXPECT_EQ(saved.bonuses, "0 0 0 0 0 0");
    EXPECT_EQ(level().levelVer, version + 2);
    EXPECT_EQ(level().requirements, (std::vector<LevelManager::StatData>{{"t_steps", 20}, {"t_matchHoney", 2}}));
}

TEST_F(EditorFieldTest, ResizeRefusesBadSizesAndReachesTheCatalogueOnlyAtSave) {
    StartEditor();
    // Zero rows, a negative column count and one more than the largest side are each refused, and
    // a refusal leaves the board at its 3 rows.
    for (auto [rows, cols] : {std::pair{0, 5}, {5, -1}, {5, EditorField::kMaxSide + 1}}) {
        EXPECT_FALSE(editor_->Resize(rows, cols));
        EXPECT_EQ(field().rows(), 3);
    }
    ASSERT_TRUE(editor_->Resize(4, 3));
    EXPECT_EQ(field().numCells(), 12);
    EXPECT_EQ(level().field.rows, 3) << "the catalogue keeps its size and lists until Save";
    editor_->Save();
    EXPECT_EQ(level().field.rows, 4);
    // The resized board has 4 x 3 = 12 cells and none of the old pieces, hence twelve zeros.
    EXPECT_EQ(level().field.types, "0 0 0 0 0 0 0 0 0 0 0 0");
}

TEST_F(EditorFieldTest, FillGivesEveryFreeCellAPieceAndKeepsTheBoardGoals) {
    StartEditor();
    // The goal asks for honey although the board has none, so a fill that worked the goals out
    // again from the cells would lose it.
    level().requirements = {{"t_matchHoney", 1}};
    editor_->EditorSetData(Itr(0, 0), -1, CellFlag::Blank);
    editor_->EditorSetData(Itr(1, 1), -1, CellFlag::Brick);
    editor_->FillField();
    for (int itr = 0; itr < field().numCells(); ++itr) {
        // Blank and brick cells hold no piece and must stay that way; each other cell needs both a
        // type and a visible piece.
        const bool free = itr != Itr(0, 0) && itr != Itr(1, 1);
        EXPECT_EQ(field().GetType(itr) >= 0, free) << itr;
        EXPECT_EQ(view().GetJewel(itr) != nullptr, free) << itr;
    }
    EXPECT_EQ(level().GetRequirementNeed("t_matchHoney"), 1);
}

}  // namespace
