// The booster description shows the armed booster's name and text (its name where the text has no
// translation) and the hint of the boosters that want a cell; the offer's picture shows the
// offer's booster and always the first element.
#include "../../engine/EngineFixture.h"

#include "board/boosters/UIBonusDescription.h"
#include "engine/ui/Text.h"
#include "match3/boosters/ItemManager.h"

namespace tartlet {
namespace {

class BonusDescriptionTest : public testing::EngineTest {};

// The scene gives Cross a desc key without a translation, so the text field must fall back to the
// item's name. Item1, Item2 and Item3 name the hint objects among the children, which load
// switched on; the expectations on activeSelf therefore show what Show and Hide switched off.
TEST_F(BonusDescriptionTest, TheDescriptionNamesTheBoosterAndPointsAtACell) {
    LoadScene(
        "Level",
        "objects:\n"
        "  - {name: Items, ItemManager: {itemsData: [{name: Cross, type: Cross, price: 150, desc: NoSuchTerm}]}}\n"
        "  - name: Canvas\n"
        "    Canvas: {}\n"
        "    children:\n"
        "      - name: Description\n"
        "        Rect: {}\n"
        "        UIBonusDescription: {Name: Name, Description: Text, Item1: Spoon, Item2: Whisk, Item3: Cross}\n"
        "        children:\n"
        "          - {name: Name, Rect: {}, Text: {}}\n"
        "          - {name: Text, Rect: {}, Text: {}}\n"
        "          - {name: Spoon, Rect: {}}\n"
        "          - {name: Whisk, Rect: {}}\n"
        "          - {name: Cross, Rect: {}}\n");
    ASSERT_TRUE(UIBonusDescription::inst);
    UIBonusDescription::inst->Show(ItemType::Cross);
    EXPECT_EQ(Find("Canvas/Description/Text")->GetComponent<Text>()->text(), "Cross") << "no translation: the name";
    EXPECT_TRUE(Find("Canvas/Description/Cross")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Description/Spoon")->activeSelf());
    // There is no Hide in between: moving from Cross to Del must itself put out the old hint, or
    // two would be lit together. Del has no entry in itemsData, so only the hints are checked
    // here.
    UIBonusDescription::inst->Show(ItemType::Del);
    EXPECT_TRUE(Find("Canvas/Description/Spoon")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Description/Cross")->activeSelf());
    UIBonusDescription::inst->Hide();
    EXPECT_FALSE(Find("Canvas/Description/Spoon")->activeSelf());
}

// Steps is the first entry of listBonusElement, so it has to stay lit for each type asked for,
// while the other entries light only on a match.
TEST_F(BonusDescriptionTest, TheOfferShowsItsBoosterAndTheFirstElement) {
    LoadScene("Level",
              "objects:\n"
              "  - name: Offer\n"
              "    UIBonusStep: {listBonusElement: [{type: Steps, go: Steps}, {type: Super, go: Super},\n"
              "                                     {type: DoubleBomb, go: Bombs}]}\n"
              "    children: [{name: Steps}, {name: Super}, {name: Bombs}]\n");
    auto* offer = Find("Offer")->GetComponent<UIBonusStep>();
    offer->ShowBonus(ItemType::Super);
    EXPECT_TRUE(Find("Offer/Steps")->activeSelf());
    EXPECT_TRUE(Find("Offer/Super")->activeSelf());
    EXPECT_FALSE(Find("Offer/Bombs")->activeSelf());
    // The same offer is asked again, so Super must go out again although nothing lights in its
    // place.
    offer->ShowBonus(ItemType::Cross);
    EXPECT_TRUE(Find("Offer/Steps")->activeSelf()) << "a type no element has: only the first";
    EXPECT_FALSE(Find("Offer/Super")->activeSelf());
}

}  // namespace
}  // namespace tartlet
