// The steps panel between its rows and the level's list: a row that cannot be read is left out
// alone, unused rows go, and rows left open over a level change show the new level's list.
#include "../engine/EngineFixture.h"

#include "engine/ui/InputField.h"
#include "tools/editor/UIEditListPanels.h"

#include <string>
#include <vector>

namespace {

using Step = LevelManager::StepData;

class StepsPanelTest : public tartlet::testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(
            "Steps",
            "objects:\n"
            "  - name: Canvas\n"
            "    Canvas: {}\n"
            "    children:\n"
            "      - name: Steps\n"
            "        active: false\n"
            "        Rect: {size: [800, 800]}\n"
            "        UIEditStepsPanel: {Contant: Rows}\n"
            "        children:\n"
            "          - name: Rows\n"
            "            Rect: {}\n"
            "            children:\n"
            "              - name: Row\n"
            "                Rect: {}\n"
            "                UIEditListRow: {}\n"
            "                children: [{name: A, Rect: {}, InputField: {}}, {name: B, Rect: {}, InputField: {}},\n"
            "                           {name: C, Rect: {}, InputField: {}}, {name: D, Rect: {}, InputField: {}}]\n");
        Frames(1);
    }
    tartlet::Object& panel() { return *Find("Canvas/Steps"); }
    /// The inputs of the row at `k` (1 is the first after the template).
    std::vector<tartlet::InputField*> Row(std::size_t k) {
        return Find("Canvas/Steps/Rows")->children()[k]->GetComponentsInChildren<tartlet::InputField>(true);
    }
};

TEST_F(StepsPanelTest, ABadRowIsLeftOutAloneAndUnusedRowsGo) {
    UIEditStepsPanel::Load({{3, 10, 11, -1}, {5, 1, 2, -1}, {-1, -1, -1, -1}, {7, 4, 5, -1}});
    panel().SetActive(true);
    Frames(1);
    ASSERT_EQ(Find("Canvas/Steps/Rows")->children().size(), 5u);
    EXPECT_EQ(Row(1)[1]->text(), "10");
    Row(2)[2]->text("two");
    panel().SetActive(false);
    EXPECT_EQ(UIEditStepsPanel::steps, (std::vector<Step>{{3, 10, 11, -1}, {7, 4, 5, -1}}));
}

TEST_F(StepsPanelTest, AnOpenPanelShowsTheNewLevelsSteps) {
    UIEditStepsPanel::Load({{3, 10, 11, -1}});
    panel().SetActive(true);
    Frames(1);
    UIEditStepsPanel::Load({{8, 20, 21, -1}, {9, 22, 23, -1}});
    Frames(1);
    panel().SetActive(false);
    EXPECT_EQ(UIEditStepsPanel::steps, (std::vector<Step>{{8, 20, 21, -1}, {9, 22, 23, -1}}))
        << "the old level's rows are not written into the new one";
}

}  // namespace
