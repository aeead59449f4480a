/*
 * Runs two kinds of reward chest, one earned by levels and one by stars, with the panel that opens
 * them and a popup that describes them. Each chest turns a running total into chests ready, by
 * dividing by the price of one and subtracting those already received, and shows the remainder as
 * progress. A press on a ready chest picks rewards, hands them to the panel and, once the panel
 * accepts, counts and pays them. The panel then steps through showing, opening and opened, and its
 * claim calls back to the chest, which stays blocked until then.
 */
#include "meta/chests/ChestControllers.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match3/boosters/ItemManager.h"
#include "meta/map/UIMap.h"
#include "meta/settings/UIRateGamePanel.h"
#include "meta/stars/UIRewardAnimator.h"
#include "meta/tutorial/TutorialMan.h"

#include <algorithm>

namespace tartlet {
namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void Notify(TutorialEvent event) {
    if (TutorialMan::inst) TutorialMan::inst->Notify(event);
}

/// The term's translation formatted with `number`, or none on a miss.
std::optional<std::string> Formatted(Engine& engine, std::string_view term, int number) {
    // A missing Terms service and an unknown term give the same empty result, and each caller
    // chooses its own fallback.
    const Terms* terms = engine.Service<Terms>();
    auto found = terms ? terms->Find(term) : std::nullopt;
    if (!found) return std::nullopt;
    return Format(*found, number);
}

/// A field of the shared base, declared on the derived chest's schema.
template <typename T, typename V>
void Field(Schema<T>& schema, const char* name, V ChestController::* member) {
    // The address of an inherited member has the base class's type, so it is cast to the derived
    // chest's type for that chest's schema.
    schema.Field(name, static_cast<V T::*>(member));
}

}  // namespace

// ---- both chests

template <typename T>
void ChestController::DescribeChest(Schema<T>& schema) {
    Field(schema, "CountLabel", &ChestController::CountLabel);
    Field(schema, "ChestCountLabel", &ChestController::ChestCountLabel);
    Field(schema, "Badge", &ChestController::Badge);
    Field(schema, "descPanel", &ChestController::descPanel);
    Field(schema, "ActiveChest", &ChestController::ActiveChest);
    Field(schema, "InactiveChest", &ChestController::InactiveChest);
    Field(schema, "ButtonOpen", &ChestController::ButtonOpen);
    Field(schema, "ImageTitle", &ChestController::ImageTitle);
    Field(schema, "ChestIcon", &ChestController::ChestIcon);
    Field(schema, "FierstRewards", &ChestController::FierstRewards);
    Field(schema, "SmallRewards", &ChestController::SmallRewards);
    Field(schema, "SmallRewardRatio", &ChestController::SmallRewardRatio);
    schema.Operation("SubstractChest", static_cast<void (T::*)()>(&ChestController::SubstractChest));
    schema.Operation("DebugGetChest", static_cast<void (T::*)()>(&ChestController::DebugGetChest));
    schema.Operation("PlayAnim", static_cast<void (T::*)()>(&ChestController::PlayAnim));
}

UIDescChestPanel* ChestController::Description() const {
    // A panel assigned to the chest itself takes precedence over the shared one.
    return descPanel ? descPanel.get() : UIDescChestPanel::inst.get();
}

void ChestController::OnCreated() {
    anim = object().GetComponent<Animator>();
    if (!anim) Log::Warning("No animator attacked!");
}

// Sets the number of chests ready and switches the whole look with it. Zero and negative values
// look alike, as not ready, but the value is stored unchanged.
void ChestController::ChestCount(int value) {
    const bool ready = value > 0;
    SetActive(ButtonOpen, ready);
    SetActive(ImageTitle, !ready);
    OnReadyLook(ready);
    if (ChestIcon) ChestIcon->sprite(ready ? ActiveChest : InactiveChest);
    if (ChestCountLabel) {
        ChestCountLabel->object().SetActive(ready);
        if (ready) ChestCountLabel->text(Format("x{0}", value));
    }
    SetActive(Badge, ready);
    if (anim) anim->SetBool("Active", ready);
    chestCount_ = value;
}

void ChestController::SubstractChest() {
    const double now = engine().time().unscaledTime;
    // Presses within kPressGuard of the last accepted one are dropped. A dropped press does not
    // move lastClick_, so rapid tapping cannot extend the wait. Unscaled time keeps the guard
    // running when game time is slowed or paused.
    if (lastClick_ + kPressGuard > now) return;
    lastClick_ = now;
    // While a chest is still being opened, a press shows the description even if more chests are
    // ready.
    if (chestCount_ > 0 && !opening_) {
        GetChest();
    } else {
        ShowDescription();
    }
}

// Makes the choice from the values passed in, without drawing anything itself, so the same
// arguments give the same pack. The result points into this chest's own lists and is null when no
// small pack is chosen and FierstRewards is empty.
const std::vector<Reward>* ChestController::ChooseRewards(int receivedChests, float random01, int pick) const {
    // The first chests follow the list in order: if fixedChests() is 3, received counts 0, 1 and 2
    // take entries 0, 1 and 2. A shorter list falls through to the random choice early.
    if (receivedChests >= 0 && receivedChests < fixedChests() &&
        receivedChests < static_cast<int>(FierstRewards.size())) {
        return &FierstRewards[static_cast<std::size_t>(receivedChests)].Pack;
    }
    // With a ratio of 0.7, a draw of 0.5 gives a small pack, and a draw of 0.8 gives the first
    // entry of FierstRewards again.
    if (random01 < SmallRewardRatio && !SmallRewards.empty()) {
        return &SmallRewards[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(SmallRewards.size()) - 1))]
                    .Pack;
    }
    return FierstRewards.empty() ? nullptr : &FierstRewards.front().Pack;
}

const std::vector<Reward>* ChestController::ChangeRevard() {
    Random& random = engine().random();
    const float draw = random.Range(0.0f, 1.0f);
    // An empty list skips the draw, since there would be no valid range to draw from.
    const int pick = SmallRewards.empty() ? 0 : random.Range(0, static_cast<int>(SmallRewards.size()));
    return ChooseRewards(received(), draw, pick);
}

bool ChestController::GetChest() {
    const std::vector<Reward>* rewards = ChangeRevard();
    ChestPanelController* panel = ChestPanelController::inst.get();
    if (!rewards || !panel) return false;
    // The claim comes much later than this call, so the callback holds a Ref and does nothing if
    // the chest has been destroyed meanwhile.
    Ref<ChestController> self(this);
    auto claimed = [self] {
        if (ChestController* chest = self.get()) {
            chest->opening_ = false;
            chest->OnClaimed();
        }
    };
    // The panel must accept before anything is counted or paid. If it refuses, the chest and its
    // received count stay as they were.
    if (!panel->Show(happy(), *rewards, claimed)) return false;
    Log::Warning("Opened chest!");
    // One chest fewer ready and one more received go together: SetCount derives the ready number
    // from the received one, so its next result agrees with this.
    ChestCount(chestCount_ - 1);
    received(received() + 1);
    opening_ = true;
    // Payment happens now, not in the claim callback, so it does not depend on the player reaching
    // the claim.
    for (const Reward& reward : *rewards) Pay(reward, source());
    return true;
}

void ChestController::PlayAnim() {
    if (anim) anim->SetTrigger("Shake");
}

// ---- level chest

void HappyChestController::Describe(Schema<HappyChestController>& schema) {
    DescribeChest(schema);
    schema.Field("TextLabel", &HappyChestController::TextLabel);
    schema.Operation("ShowRateIfPossible", &HappyChestController::ShowRateIfPossible);
}

void HappyChestController::OnCreated() {
    ChestController::OnCreated();
    inst = this;
    if (Terms* terms = engine().Service<Terms>()) {
        // The label holds translated text, so a language change writes it again from the
        // remembered amount.
        language_ = terms->languageChanged.Add([this] { CurrentAmount(currentAmount_); }, this);
    }
}

void HappyChestController::OnDestroyed() {
    if (Terms* terms = engine().Service<Terms>()) terms->languageChanged.Remove(language_);
    // A newer chest may have taken over inst, and its reference must survive this one's end.
    if (inst.get() == this) inst.reset();
}

// Without a save the count reads as 0, and the setter below drops what it is given.
int HappyChestController::received() const {
    return GameSave::inst ? GameSave::inst->recievedHappyChests() : 0;
}

void HappyChestController::received(int value) {
    if (GameSave::inst) GameSave::inst->recievedHappyChests(value);
}

// Takes the total of levels, not an increase. If kLevelsPerChest were 10, a count of 27 with one
// chest received would give 2 - 1 = 1 chest ready and 7 levels toward the next.
void HappyChestController::SetCount(int count) {
    oldCount_ = count;
    ChestCount(count / kLevelsPerChest - received());
    CurrentAmount(count % kLevelsPerChest);
    Notify(TutorialEvent::HappyChestAdd);
}

void HappyChestController::CurrentAmount(int value) {
    // The amount is kept even when there is no label, and it is set before the text is built.
    currentAmount_ = value;
    if (!CountLabel) return;
    auto text = Formatted(engine(), "ReachLevel", Goal());
    CountLabel->text(text ? *text : Format("Reach Level {0}", Goal()));
}

void HappyChestController::OnReadyLook(bool ready) {
    SetActive(TextLabel, !ready);
}

void HappyChestController::ShowDescription() {
    // The chest terms are spelt with a Cyrillic capital Es in "Сhest", and looked up so.
    if (UIDescChestPanel* panel = Description()) panel->Init(ActiveChest, "SilverСhestDesc", "SilverСhest", Goal());
}

void HappyChestController::ShowRateIfPossible() {
    // The prompt checks itself whether the game was rated.
    UIBasePanel* panel = UIMap::current ? UIMap::current->ratePanel.get() : nullptr;
    // A panel of another type is not asked to check itself, so the stored flag "rd" decides here
    // whether it is shown.
    if (auto* rate = dynamic_cast<UIRateGamePanel*>(panel)) {
        rate->EnableIfPossible();
    } else if (panel && !Exp::PlayerData::GetBool("rd")) {
        panel->Show();
    }
}

// ---- star chest

void StarChestController::Describe(Schema<StarChestController>& schema) {
    DescribeChest(schema);
    schema.Field("ProgressSlider", &StarChestController::ProgressSlider);
    schema.Field("SliderSpeed", &StarChestController::SliderSpeed);
    schema.Field("DebugCount", &StarChestController::DebugCount);
    schema.Operation("AddStarTest", &StarChestController::AddStarTest);
    schema.Operation("AddOne", &StarChestController::AddOne);
}

void StarChestController::OnCreated() {
    ChestController::OnCreated();
    inst = this;
}

int StarChestController::received() const {
    return GameSave::inst ? GameSave::inst->recievedStarChests() : 0;
}

void StarChestController::received(int value) {
    if (GameSave::inst) GameSave::inst->recievedStarChests(value);
}

// Takes the total of stars and redraws the chest from it. Unlike AddOne, it puts the slider
// straight at its target.
void StarChestController::SetCount(int count) {
    oldCount_ = count;
    GameSave* save = GameSave::inst.get();
    const int k = received();
    // With 30 stars a chest, a total of 70 and 3 chests received give 2 - 3 = -1. The one-time
    // branch then adds 30 to the saved total, and a saved 70 becomes 100, which gives 3 - 3 = 0
    // chests ready.
    if (!save || save->Switching30Star()) {
        ChestCount(count / kStarsPerChest - k);
    } else {
        // Once per player: a saved total behind the chests already received is lifted to them.
        if (count / kStarsPerChest - k < 0)
            save->numStars(save->numStars() + (k - count / kStarsPerChest) * kStarsPerChest);
        // The saved total is read again here because the line above may just have raised it.
        ChestCount(save->numStars() / kStarsPerChest - save->recievedStarChests());
        save->Switching30Star(true);
    }
    Log::Warning("StarChestCount: {}", chestCount_);
    Log::Warning("Leaved: {}", count % kStarsPerChest);
    // The lift adds whole chests' worth of stars, so it does not alter the remainder: 70 and 100
    // both leave 10.
    CurrentAmount(count % kStarsPerChest);
    if (ProgressSlider) ProgressSlider->value(sliderTarget_);
    Notify(TutorialEvent::StarChestAdd);
}

// Counts one more star on the display alone; the saved total is not touched. Going from 29 to 30
// with 30 stars a chest makes one more chest ready and returns the progress to 0. The slider is
// left to OnFrame, which glides it to the new target.
void StarChestController::AddOne() {
    ++oldCount_;
    ChestCount(oldCount_ / kStarsPerChest - received());
    PlayAnim();
    CurrentAmount(oldCount_ % kStarsPerChest);
}

void StarChestController::CurrentAmount(int value) {
    currentAmount_ = value;
    // The 30 is written into the text, so it has to be kept in step with kStarsPerChest.
    if (CountLabel) CountLabel->text(Format("{0}/30", value));
    // The cast comes before the division, as whole numbers would give 0 for any unfinished chest.
    // With 30 stars a chest, 12 gives 0.4.
    sliderTarget_ = static_cast<float>(value) / kStarsPerChest;
}

void StarChestController::OnReadyLook(bool ready) {
    if (ProgressSlider) ProgressSlider->object().SetActive(!ready);
    // Sent each time ChestCount runs with a chest ready, not just when the first one becomes
    // ready.
    if (ready) Notify(TutorialEvent::StarChestAdd3);
}

void StarChestController::OnFrame() {
    if (!ProgressSlider) return;
    // Each frame covers a share of the remaining gap, so the slider slows as it nears the target.
    // At speed 5 and a frame of 0.02 s the share is 0.1, and a slider at 0.2 heading for 0.6 moves
    // to 0.24. The cap of 1 stops a long frame from overshooting.
    const float step = std::min(1.0f, SliderSpeed * engine().time().deltaTime);
    const float now = ProgressSlider->value();
    ProgressSlider->value(now + (sliderTarget_ - now) * step);
}

void StarChestController::ShowDescription() {
    if (UIDescChestPanel* panel = Description()) panel->Init(ActiveChest, "GoldChestDesc", "GoldChest", kStarsPerChest);
}

void StarChestController::AddStarTest() {
    // The save is written first because SetCount may compute the chests from the saved total.
    if (GameSave::inst) GameSave::inst->numStars(DebugCount);
    SetCount(DebugCount);
}

// ---- the chest panel

void ChestPanelController::Describe(Schema<ChestPanelController>& schema) {
    schema.Field("OpenButton", &ChestPanelController::OpenButton);
    schema.Field("ClaimButton", &ChestPanelController::ClaimButton);
    schema.Field("TapLabel", &ChestPanelController::TapLabel);
    schema.Field("Digits", &ChestPanelController::Digits);
    schema.Field("MoneyDigits", &ChestPanelController::MoneyDigits);
    schema.Field("MoneySprite", &ChestPanelController::MoneySprite);
    schema.Field("DigitMiddle", &ChestPanelController::DigitMiddle);
    schema.Field("DigitLeft", &ChestPanelController::DigitLeft);
    schema.Field("DigitRight", &ChestPanelController::DigitRight);
    schema.Field("DigitRendererMiddle", &ChestPanelController::DigitRendererMiddle);
    schema.Field("DigitRendererLeft", &ChestPanelController::DigitRendererLeft);
    schema.Field("DigitRendererRight", &ChestPanelController::DigitRendererRight);
    schema.Field("MoneyDigitMiddle", &ChestPanelController::MoneyDigitMiddle);
    schema.Field("MoneyDigitLeft", &ChestPanelController::MoneyDigitLeft);
    schema.Field("MoneyDigitRight", &ChestPanelController::MoneyDigitRight);
    schema.Field("MoneyDigitRendererMiddle", &ChestPanelController::MoneyDigitRendererMiddle);
    schema.Field("MoneyDigitRendererLeft", &ChestPanelController::MoneyDigitRendererLeft);
    schema.Field("MoneyDigitRendererRight", &ChestPanelController::MoneyDigitRendererRight);
    schema.Field("ImageMiddle", &ChestPanelController::ImageMiddle);
    schema.Field("ImageLeft", &ChestPanelController::ImageLeft);
    schema.Field("ImageRight", &ChestPanelController::ImageRight);
    schema.Field("HappyTop", &ChestPanelController::HappyTop);
    schema.Field("HappyBottom", &ChestPanelController::HappyBottom);
    schema.Field("StarTop", &ChestPanelController::StarTop);
    schema.Field("StarBottom", &ChestPanelController::StarBottom);
    schema.Field("Anim", &ChestPanelController::Anim);
    schema.Operation("Clicked", &ChestPanelController::Clicked);
}

void ChestPanelController::OnCreated() {
    inst = this;
    if (!Anim) Anim = object().GetComponent<Animator>();
    // The panel hides itself as soon as it is created, and Show makes it active again.
    object().SetActive(false);
    IsOpenPanel = false;
}

// Prepares the panel for one chest and returns without waiting for the opening. A true result
// means the chest was taken and the callback will follow the claim; false means another chest is
// still on the panel, and the new callback is not kept.
bool ChestPanelController::Show(bool happy, const std::vector<Reward>& rewards, std::function<void()> callback) {
    IsOpenPanel = true;
    if (Step != ChestStep::None) {
        Log::Warning("Can't start chest.");
        return false;
    }
    SetActive(TapLabel, true);
    SetActive(OpenButton, true);
    SetActive(ClaimButton, false);
    SetActive(HappyTop, happy);
    SetActive(HappyBottom, happy);
    SetActive(StarTop, !happy);
    SetActive(StarBottom, !happy);
    object().SetActive(true);
    auto show = [](Ref<Image>& image, bool on) {
        if (image) image->object().SetActive(on);
    };
    // Each slot gathers the addresses of one position's widgets, so Fill can serve all three
    // positions with the same code.
    const Slot middle{&ImageMiddle, &DigitMiddle, &DigitRendererMiddle, &MoneyDigitMiddle, &MoneyDigitRendererMiddle};
    const Slot left{&ImageLeft, &DigitLeft, &DigitRendererLeft, &MoneyDigitLeft, &MoneyDigitRendererLeft};
    const Slot right{&ImageRight, &DigitRight, &DigitRendererRight, &MoneyDigitRight, &MoneyDigitRendererRight};
    if (rewards.size() == 1) {
        show(ImageLeft, false);
        show(ImageRight, false);
        show(ImageMiddle, true);
        // Fill is not called for the side positions here, so digits left on by an earlier chest of
        // three must be switched off by hand.
        SetActive(MoneyDigitLeft, false);
        SetActive(MoneyDigitRight, false);
        SetActive(DigitLeft, false);
        SetActive(DigitRight, false);
        Fill(middle, rewards[0]);
    } else if (rewards.size() == 3) {
        for (Ref<Image>* image : {&ImageMiddle, &ImageLeft, &ImageRight}) show(*image, true);
        // The first reward goes to the middle, then left, then right. Clicked collects its icons
        // in the same order, so that icons and rewards pair up.
        Fill(middle, rewards[0]);
        Fill(left, rewards[1]);
        Fill(right, rewards[2]);
    } else {
        // Layouts exist for one and for three rewards; with another number no icons are shown.
        for (Ref<Image>* image : {&ImageMiddle, &ImageLeft, &ImageRight}) show(*image, false);
    }
    // The panel keeps its own copy, as it needs the rewards again at the claim.
    rewards_ = rewards;
    Step = ChestStep::Showed;
    callback_ = std::move(callback);
    return true;
}

// Shows one reward in one position, with either the money digits or the count digits on and the
// other off, since the position may have held the other kind before.
void ChestPanelController::Fill(const Slot& slot, const Reward& reward) {
    if (reward.IsCoins()) {
        SetActive(*slot.money, true);
        SetActive(*slot.digit, false);
        if (*slot.icon) (*slot.icon)->sprite(MoneySprite);
        const auto tier = static_cast<std::size_t>(reward.money);
        // The reward's money value is an index into MoneyDigits. One beyond the list leaves the
        // picture as it was.
        if (*slot.moneyImage && tier < MoneyDigits.size()) (*slot.moneyImage)->sprite(MoneyDigits[tier]);
        return;
    }
    SetActive(*slot.money, false);
    SetActive(*slot.digit, true);
    if (*slot.icon && ItemManager::inst) {
        if (const auto* data = ItemManager::inst->GetItemData(reward.item)) (*slot.icon)->sprite(data->icon);
    }
    if (*slot.digitImage && !Digits.empty()) {
        // The pictures start at a count of 1, so a count of 3 uses index 2. Counts beyond the list
        // show its last picture, and a count of 0 shows the first.
        const int index = std::clamp(reward.count - 1, 0, static_cast<int>(Digits.size()) - 1);
        (*slot.digitImage)->sprite(Digits[static_cast<std::size_t>(index)]);
    }
}

// One handler serves both taps, and Step tells which is meant: from Showed it starts the opening,
// from Opened it claims. Taps in the steps between do nothing.
void ChestPanelController::Clicked() {
    if (Step == ChestStep::Showed) {
        SetActive(TapLabel, false);
        SetActive(OpenButton, false);
        if (Anim) Anim->SetTrigger("Trig");
        // The step changes before the routine starts, so a second tap cannot start the opening
        // twice.
        Step = ChestStep::Opening;
        StartRoutine(SetOpened());
    } else if (Step == ChestStep::Opened) {
        // The rewards were paid when the panel took the chest; the claim only flies them home.
        if (UIMap::current && UIMap::current->rewardAnimator) {
            std::vector<Object*> icons;
            for (Ref<Image>* image : {&ImageMiddle, &ImageLeft, &ImageRight}) {
                if (*image && (*image)->object().activeSelf()) icons.push_back(&(*image)->object());
                // A single reward uses the middle icon alone, so the search ends after it.
                if (rewards_.size() == 1) break;
            }
            UIMap::current->rewardAnimator->Animate(icons, &rewards_, nullptr, true);
        }
        SetActive(ClaimButton, false);
        object().SetActive(false);
        IsOpenPanel = false;
        Step = ChestStep::None;
        // The callback runs last, when the panel is hidden and ready for another chest. It is
        // moved into a local first, so a Show called from inside it can store a new callback
        // without replacing the one that is running.
        if (auto callback = std::move(callback_)) callback();
    }
}

Routine ChestPanelController::SetOpened() {
    // The wait is a fixed time rather than a signal from the animator, so kOpenSeconds has to suit
    // the length of the opening animation.
    co_await Seconds(kOpenSeconds);
    SetActive(TapLabel, true);
    SetActive(ClaimButton, true);
    Step = ChestStep::Opened;
}

// ---- the description popup

void UIDescChestPanel::Describe(Schema<UIDescChestPanel>& schema) {
    DescribeBase(schema);
    schema.Field("title", &UIDescChestPanel::title);
    schema.Field("text", &UIDescChestPanel::text);
    schema.Field("icon", &UIDescChestPanel::icon);
}

// Fills the popup and then shows it. A term that is not found leaves the text already there, and a
// numeral of 0 or less leaves the description untouched while the title is still set.
void UIDescChestPanel::Init(const SpriteRef& sprite, const std::string& desc, const std::string& titleTerm,
                            int numeral) {
    if (title) {
        if (auto found = Formatted(engine(), titleTerm, numeral)) title->text(*found);
    }
    if (numeral > 0 && text) {
        if (auto found = Formatted(engine(), desc, numeral)) text->text(*found);
    }
    if (icon) icon->sprite(sprite);
    Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::HappyChestController, "HappyChestController")
TARTLET_COMPONENT_NAMED(tartlet::StarChestController, "StarChestController")
TARTLET_COMPONENT_NAMED(tartlet::ChestPanelController, "ChestPanelController")
TARTLET_COMPONENT_NAMED(tartlet::UIDescChestPanel, "UIDescChestPanel")
