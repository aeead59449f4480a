// A label bound to a key of the integer store shows it from its start and follows every change.
#include "CoreFixture.h"

#include "core/stats/PlayerData.h"
#include "core/text/UIPlayerDataText.h"
#include "engine/ui/Text.h"

namespace tartlet::testing {
namespace {

class PlayerDataLabel : public CoreTest {};

TEST_F(PlayerDataLabel, ShowsTheValueAtItsStartAndFollowsItUntilItIsGone) {
    Exp::PlayerData::Set("money", 5);
    LoadScene("Map", R"(objects:
  - {name: Money, Text: {text: ''}, UIPlayerDataText: {dataName: money}}
  - {name: Lives, UIPlayerDataText: {dataName: life}}
)");
    Frames(1);  // the labels start
    auto& money = *Find("Money")->GetComponent<UIPlayerDataText>();
    EXPECT_EQ(money.text(), "5") << "the label on its own object, in the general number format";
    Exp::PlayerData::Set("money", 1200);
    EXPECT_EQ(Find("Money")->GetComponent<Text>()->text(), "1200");

    auto& lives = *Find("Lives")->GetComponent<UIPlayerDataText>();
    EXPECT_EQ(lives.text(), "") << "no label: nothing to show";
    lives.text("3");
    Exp::PlayerData::Set("life", 4);
    EXPECT_EQ(Exp::PlayerData::GetInt("life"), 4);

    engine_->Destroy(Find("Money"));
    Frames(1);
    Exp::PlayerData::Set("money", 7);  // no listener left behind
    EXPECT_EQ(Exp::PlayerData::GetData("money").onChannge.Count(), 0u);
}

}  // namespace
}  // namespace tartlet::testing
