#pragma once
// The older coin calendar: one row a day, 100 coins more each day; today's row has a claim button,
// earlier rows a tick, later ones a question mark. Nothing in the game opens it, and its claim
// only plays the look and the sound: a caller that uses it grants the coins itself.

#include "core/panels/UIBasePanel.h"

#include <vector>

namespace tartlet {

class Object;
class Text;

class UIDailyBonusItem : public Component {
public:
    static void Describe(Schema<UIDailyBonusItem>& schema);
    void Setup(int id, int today, int value);
    void Claim();

    int id = 0;
    Ref<Object> btn, icon_coin, icon_gem, icon_done, icon_question, eff;
    Ref<Text> txt_day, txt_value;

private:
    bool listening_ = false;
};

class UIDailyBonusPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIDailyBonusPanel>& schema);
    static constexpr int kCoinsPerDay = 100;
    /// Nothing when `today` is 0 or less; else fills the rows and shows.
    void Setup(int today);

    std::vector<Ref<UIDailyBonusItem>> items;
};

}  // namespace tartlet
