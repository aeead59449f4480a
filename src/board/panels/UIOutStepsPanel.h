#pragma once
// The offer that opens when a moves level runs out of moves with goals still open: buy extra
// moves with coins, the offers of one attempt taken in turn from a list of prices and bonuses
// (the last one repeats), or give up and see the summary. With too few coins the shop opens in
// front of the offer.
//
// A press while the panel hides (after a purchase or after giving up) is ignored, so one tap
// never pays twice and a tap after giving up pays nothing.

#include "core/data/GameDataRecords.h"
#include "core/panels/UIBasePanel.h"
#include "core/types/ItemType.h"
#include "engine/render/Sprites.h"

#include <vector>

namespace tartlet {
class Image;
class Text;
}  // namespace tartlet

class BGData;

/// The picture of a booster kind, as the offer shows the bonus that comes with the moves.
struct BoosterIcon {
    ItemType item = ItemType::None;
    tartlet::SpriteRef sprite;
    static void Describe(tartlet::Schema<BoosterIcon>& schema);
};

class UIOutStepsPanel : public tartlet::UIBasePanel {
public:
    static constexpr int kPriceStepsItem = 9;

    static void Describe(tartlet::Schema<UIOutStepsPanel>& schema);

    void OnBuyStepsClick();
    void OnClickClose();
    int count() const { return count_; }
    /// Below the number of offers it is kept; anything else becomes the last offer.
    void count(int value);
    /// The price shown and asked for the current offer.
    int price() const;

    tartlet::Ref<tartlet::Text> cristalText;
    /// The picture of the offer's bonus (the booster's icon).
    tartlet::Ref<tartlet::Image> bonus;
    tartlet::Ref<tartlet::Text> textGetMoves;
    tartlet::Ref<tartlet::Object> CrownWarning;
    tartlet::Ref<tartlet::Image> bg;
    tartlet::Ref<tartlet::Image> TitleImage;
    tartlet::Ref<BGData> bgData;
    /// The shop that opens when the coins are too few; may be absent.
    tartlet::Ref<tartlet::UIBasePanel> shopPanel;
    /// The offers in order, and the price once they are used up: the game data's when it has
    /// offers (taken at every showing), else these scene values.
    std::vector<StepItem> listStepItem;
    std::vector<BoosterIcon> bonusIcons;
    int priceStepsItem = kPriceStepsItem;
    bool disableBtn = false;

protected:
    void OnShow() override;
    void OnHide() override { hiding_ = true; }

private:
    void ShowOffer();

    int count_ = 0;
    bool hiding_ = false;
};
