/*
 * Runs the map's lives popups: what each one shows, and what its buttons buy or open. The coin
 * offers share RefillLives, which checks, charges, fills and reports in one place; the panels only
 * read its result and lead to the shop when it says the coins are short. The free-life and
 * free-coins popups have no such step and pay inside OnShow, so showing one is itself the payment.
 * Panels reach each other through UIMap::current, and the bottom tabs through PageControls.
 */
#include "meta/lives/LivesPanels.h"

#include "core/save/GameDataValues.h"
#include "core/save/GameSave.h"
#include "core/sound/Sounds.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIMap.h"
#include "meta/video/RewardedAds.h"
#include "meta/video/UIRewardVideoPanel.h"
#include "online/Analitics.h"

namespace tartlet {
namespace {

constexpr int kCoinStep = 10;
constexpr float kWideDrawShare = 0.3f;  // above this draw the narrow table pays

// The Home tab is selected only when a panel was really closed, so calls for panels that are
// missing or already hidden leave the tabs alone.
void HideIfVisible(UIBasePanel* panel) {
    if (panel && panel->visible()) {
        panel->Hide();
        if (PageControls::inst) PageControls::inst->Select(PageControls::Home);
    }
}

void PlaySound(const char* name) {
    if (Sounds* sounds = Sounds::inst()) sounds->Play(name);
}

}  // namespace

// The built-in price applies when no game data is found. The labels and the charge both come from
// here, so they cannot differ while the data stays the same.
int RefillPrice() {
    const GameDataValues* data = GameDataValues::Find();
    return data ? data->priceLifeItem : GameDataValues::kPriceLifeItem;
}

// The order matters: the full check comes before the spending, so full lives cost nothing, and
// lives are added only once the coins are taken. Without a save the answer is NotEnoughCoins,
// which sends callers down their shop path.
RefillResult RefillLives(const std::string& subCategory) {
    if (!GameSave::inst) return RefillResult::NotEnoughCoins;
    GameSave& save = *GameSave::inst;
    if (save.lifeIsFull()) return RefillResult::AlreadyFull;
    int price = RefillPrice();
    if (!save.TrySpendMoney(price)) return RefillResult::NotEnoughCoins;
    // Adds a whole set whatever number is left; the sum is not capped here, so the limit is up to
    // AddLife.
    save.AddLife(save.maxNumLife);
    // Both reports are reached only after a paid refill and carry the price that was actually
    // charged.
    Analitics::CoinsSpent("lifes", "menu", subCategory, price);
    Analitics::SendEvent("ResourceEventSink", {{"lifes", price}, {"gem", price}});
    return RefillResult::Bought;
}

// ---- out of lives

void UINoMoreLivesPanel::Describe(Schema<UINoMoreLivesPanel>& schema) {
    DescribeBase(schema);
    schema.Field("adsButton", &UINoMoreLivesPanel::adsButton);
    schema.Field("heart", &UINoMoreLivesPanel::heart);
    schema.Field("brokenHeart", &UINoMoreLivesPanel::brokenHeart);
    schema.Field("title", &UINoMoreLivesPanel::title);
    schema.Field("money", &UINoMoreLivesPanel::money);
    schema.Operation("BuyLifeClick", &UINoMoreLivesPanel::BuyLifeClick);
    schema.Operation("ShowAds", &UINoMoreLivesPanel::ShowAds);
    schema.Operation("OpenAddLife", &UINoMoreLivesPanel::OpenAddLife);
}

// The rating, groups, lives and money panels are closed first, so this one does not share the page
// with them. Heart, title and price are set once per show; a life that arrives while the panel is
// open does not change them.
void UINoMoreLivesPanel::OnShow() {
    UIBasePanel::OnShow();
    if (UIMap* map = UIMap::current.get()) {
        HideIfVisible(map->ratingPanel.get());
        HideIfVisible(map->UIGroupsPanel.get());
        HideIfVisible(map->lifesPanel.get());
        HideIfVisible(map->moneyPanel.get());
    }
    // The panel may also open with some lives left: it then shows the whole heart and the "get
    // more" title in place of the broken heart and "no lives".
    bool hasLife = GameSave::inst && GameSave::inst->numLife() > 0;
    if (brokenHeart) brokenHeart->SetActive(!hasLife);
    if (heart) heart->SetActive(hasLife);
    const Terms* terms = engine().Service<Terms>();
    const char* term = hasLife ? "GetMoreTitle" : "NoLivesTitle";
    // The term is set only when it exists; otherwise the title keeps the text it has.
    if (title && terms && terms->Find(term)) title->term(term);
    if (money) money->text(std::to_string(RefillPrice()));
}

void UINoMoreLivesPanel::BuyLifeClick() {
    Hide();
    // Bought and AlreadyFull both end here; only short coins go on to the shop.
    if (RefillLives("no_more_lives") != RefillResult::NotEnoughCoins) return;
    Hide();
    if (PageControls::inst) PageControls::inst->Select(PageControls::Shop);
    if (UIMap::current) UIMap::current->OpenShop("get_more_lives");
}

// The panel stays open under the video, unlike with the other two buttons.
void UINoMoreLivesPanel::ShowAds() {
    if (RewardedAds::inst) RewardedAds::inst->ShowRewardedAd();
}

void UINoMoreLivesPanel::OpenAddLife() {
    Hide();
    if (UIMap::current && UIMap::current->getMoreLivesPanel) UIMap::current->getMoreLivesPanel->Show();
}

// ---- refill offers

void UIGetMoreLivesPanel::Describe(Schema<UIGetMoreLivesPanel>& schema) {
    DescribeBase(schema);
    schema.Field("textPrice", &UIGetMoreLivesPanel::textPrice);
    schema.Field("CloseButton", &UIGetMoreLivesPanel::CloseButton);
    schema.Operation("BuyLifeClick", &UIGetMoreLivesPanel::BuyLifeClick);
}

void UIGetMoreLivesPanel::OnShow() {
    UIBasePanel::OnShow();
    // The cover blocks the offer while there is nothing to refill. It is set at show time only;
    // RefillLives makes its own check on the tap.
    if (CloseButton) CloseButton->object().SetActive(GameSave::inst && GameSave::inst->lifeIsFull());
    if (textPrice) textPrice->text(std::to_string(RefillPrice()));
}

// Short coins lead to the Shop tab alone; no shop source is passed on here.
void UIGetMoreLivesPanel::BuyLifeClick() {
    Hide();
    if (RefillLives("get_more_lives") != RefillResult::NotEnoughCoins) return;
    if (PageControls::inst) PageControls::inst->Select(PageControls::Shop);
}

void UIGetMoreLivesExtendPanel::Describe(Schema<UIGetMoreLivesExtendPanel>& schema) {
    DescribeBase(schema);
    schema.Field("textPrice", &UIGetMoreLivesExtendPanel::textPrice);
    schema.Field("CloseButton", &UIGetMoreLivesExtendPanel::CloseButton);
    schema.Field("btnBuy", &UIGetMoreLivesExtendPanel::btnBuy);
    schema.Field("btnFree", &UIGetMoreLivesExtendPanel::btnFree);
    schema.Field("btnBuyClose", &UIGetMoreLivesExtendPanel::btnBuyClose);
    schema.Field("btnFreeClose", &UIGetMoreLivesExtendPanel::btnFreeClose);
    schema.Operation("BuyLifeClick", &UIGetMoreLivesExtendPanel::BuyLifeClick);
    schema.Operation("GetLifeFreeClick", &UIGetMoreLivesExtendPanel::GetLifeFreeClick);
}

void UIGetMoreLivesExtendPanel::OnShow() {
    UIBasePanel::OnShow();
    bool full = GameSave::inst && GameSave::inst->lifeIsFull();
    if (btnBuyClose) btnBuyClose->SetActive(full);
    if (btnFreeClose) btnFreeClose->SetActive(full);
    if (textPrice) textPrice->text(std::to_string(RefillPrice()));
}

void UIGetMoreLivesExtendPanel::BuyLifeClick() {
    Hide();
    if (RefillLives("get_no_more_lives") != RefillResult::NotEnoughCoins) return;
    if (UIMap::current && UIMap::current->moneyPanel) {
        // The source is set before the money panel is queued, so it is in place by the time that
        // panel shows.
        UIMap::current->shopSource = "get_more_lives";
        UIMap::current->moneyPanel->ShowNext();
    }
}

// ---- free popups

void UIGotFreeLifePanel::Describe(Schema<UIGotFreeLifePanel>& schema) {
    DescribeBase(schema);
    schema.Field("mainUI", &UIGotFreeLifePanel::mainUI);
    schema.Field("CloseButton", &UIGotFreeLifePanel::CloseButton);
}

// The life is added before the base class shows the panel, so anything that reads the count during
// the show finds the new one.
void UIGotFreeLifePanel::OnShow() {
    if (GameSave::inst) GameSave::inst->AddLife(1);
    PlaySound("full_energy01");
    UIBasePanel::OnShow();
}

void UIGotRewardPanel::Describe(Schema<UIGotRewardPanel>& schema) {
    DescribeBase(schema);
    schema.Field("mainUI", &UIGotRewardPanel::mainUI);
    schema.Field("CloseButton", &UIGotRewardPanel::CloseButton);
    schema.Field("countText", &UIGotRewardPanel::countText);
}

// Range leaves out its upper bound, so the first draw gives 10 to 40 and the second 10 or 20. A
// first draw of 40 stays when Value gives 0.25; at 0.8 it is thrown away and drawn again from the
// narrow table.
int UIGotRewardPanel::DrawCoins(Random& random) {
    int coins = kCoinStep * random.Range(1, 5);
    if (random.Value() > kWideDrawShare) coins = kCoinStep * random.Range(1, 3);
    return coins;
}

void UIGotRewardPanel::OnShow() {
    // Without a set map or a current one, the popup is taken to be in a level, and the coins are
    // reported under "match3" instead of "menu".
    UIMap* map = mainUI ? mainUI.get() : UIMap::current.get();
    if (map && map->rewardVideoPanel) map->rewardVideoPanel->Hide();
    Log::Info("--------------------------UIGotRewardPanel SHOW----------------------");
    // Drawn once per show and kept, so the save, the report and the label all use the same amount.
    int coins = DrawCoins(engine().random());
    if (GameSave::inst) GameSave::inst->numMoney(GameSave::inst->numMoney() + coins);
    Analitics::CoinsReceived("uiGotReward", map ? "menu" : "match3", coins);
    if (countText) countText->text(std::to_string(coins));
    PlaySound("coins_goin");
    UIBasePanel::OnShow();
}

}  // namespace tartlet

// UILifesOutPanel is written wholly in the header; only its registration stands here.
TARTLET_COMPONENT_NAMED(tartlet::UINoMoreLivesPanel, "UINoMoreLivesPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIGetMoreLivesPanel, "UIGetMoreLivesPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIGetMoreLivesExtendPanel, "UIGetMoreLivesExtendPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIGotFreeLifePanel, "UIGotFreeLifePanel")
TARTLET_COMPONENT_NAMED(tartlet::UIGotRewardPanel, "UIGotRewardPanel")
TARTLET_COMPONENT_NAMED(tartlet::UILifesOutPanel, "UILifesOutPanel")
