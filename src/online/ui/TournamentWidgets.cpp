/*
 * Turns the tournament state into widgets: a reward view, a countdown text, and a dial with a
 * hand. The free functions do the arithmetic and the showing, and the components call them from
 * OnFrame with the clock of GameServer or the place in TournamentOwnPlace. Nothing is cached
 * between frames, so a change in either source shows on the next frame. Places count from 0 in the
 * reward code, while the label shows the stored text, which counts from 1.
 */
#include "online/ui/TournamentWidgets.h"

#include "core/AppScoped.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/GameServer.h"

#include <algorithm>

namespace tartlet {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr float kDegreesPerMinute = 720;  // two turns a minute

// A true result also proves that GameServer::inst is set; the OnFrame methods below use the
// pointer on that ground.
bool Running() {
    return GameServer::inst && GameServer::inst->tournamentStatus == TStatus::Event;
}

std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

void TournamentReward::Describe(Schema<TournamentReward>& schema) {
    schema.Field("Icon", &TournamentReward::Icon);
    schema.Field("IsMoney", &TournamentReward::IsMoney);
    schema.Field("Item", &TournamentReward::Item);
    schema.Field("Amount", &TournamentReward::Amount);
}

void TournamentRewards::Describe(Schema<TournamentRewards>& schema) {
    schema.Field("Rewards", &TournamentRewards::Rewards);
}

TournamentOwnPlace& TournamentOwnPlace::Get() {
    return AppScoped<TournamentOwnPlace>::Get();
}

// The range is checked before Item is called, and a missing entry hides the view and ends the
// call, so the icon and label keep their old content while hidden. An icon name that finds no
// sprite leaves the image unchanged. An amount of 500 reads "500" as money, and an amount of 3
// reads "X3" as an item.
void ShowTournamentReward(const TournamentRewards* rewards, int place, Object* view, Image* icon, Text* label) {
    const TournamentReward* entry =
        rewards && place >= 0 && place < TournamentRewards::kPaidPlaces ? rewards->Item(place) : nullptr;
    if (view) view->SetActive(entry != nullptr);
    if (!entry) return;
    if (icon) {
        if (SpriteRef sprite = SpriteRef::Named(entry->Icon)) icon->sprite(sprite);
    }
    if (label) label->text(entry->IsMoney ? std::to_string(entry->Amount) : Format("X{0}", entry->Amount));
}

// Hours are not wrapped into days, and each part is padded to two digits: 3725 gives 1 hour, 125 /
// 60 = 2 minutes and 5 seconds, so "01:02:05".
std::string TournamentClockText(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

// The cast keeps the fraction, and the clamp holds clocks beyond the range at a full dial: 1080 s
// gives 0.25, 5000 s gives 1 and -1 gives 0.
float TournamentDialFill(int seconds) {
    return std::clamp(static_cast<float>(seconds) / UIStarTournamentTimer::kDialSeconds, 0.0f, 1.0f);
}

// Only the seconds within the minute count: 75 s leaves 15, and 15 / 60 * 720 is 180 degrees. At
// 30 s the hand has made one full turn.
float TournamentDialAngle(int seconds) {
    const int part = std::max(seconds, 0) % kSecondsPerMinute;
    return static_cast<float>(part) / kSecondsPerMinute * kDegreesPerMinute;
}

void UIStarTournamentPlayerItem::Describe(Schema<UIStarTournamentPlayerItem>& schema) {
    // Brings in the fields of the plain rating row, so the data of a board row can set both sets.
    schema.template Base<UIRatingPlayerItem>();
    schema.Field("Position", &UIStarTournamentPlayerItem::Position);
    schema.Field("RewardView", &UIStarTournamentPlayerItem::RewardView);
    schema.Field("RewardImage", &UIStarTournamentPlayerItem::RewardImage);
    schema.Field("RewardLabel", &UIStarTournamentPlayerItem::RewardLabel);
    schema.Field("Rewards", &UIStarTournamentPlayerItem::Rewards);
}

void UIStarTournamentPlayerItem::SetReward(int place) {
    ShowTournamentReward(Rewards ? &*Rewards : nullptr, place, RewardView.get(), RewardImage.get(), RewardLabel.get());
}

void UIStarTournamentReward::Describe(Schema<UIStarTournamentReward>& schema) {
    schema.Field("Image", &UIStarTournamentReward::image);
    schema.Field("Count", &UIStarTournamentReward::count);
    schema.Field("View", &UIStarTournamentReward::view);
    schema.Field("Rewards", &UIStarTournamentReward::rewards);
    schema.Operation("SetReward", &UIStarTournamentReward::SetReward);
}

// Called from outside, this lasts only until the next OnFrame, which shows the own place again.
void UIStarTournamentReward::SetReward(int place) {
    ShowTournamentReward(rewards ? &*rewards : nullptr, place, view.get(), image.get(), count.get());
}

void UIStarTournamentReward::OnFrame() {
    SetReward(TournamentOwnPlace::Get().LocalPlayerPositionInt);
}

void UIStarTournamentPositionLabel::Describe(Schema<UIStarTournamentPositionLabel>& schema) {
    schema.Field("Text", &UIStarTournamentPositionLabel::text);
}

void UIStarTournamentPositionLabel::OnFrame() {
    if (text) text->text(TournamentOwnPlace::Get().LocalPlayerPosition);
}

void UIStarTournamentTimeLabel::Describe(Schema<UIStarTournamentTimeLabel>& schema) {
    schema.Field("TimeLabel", &UIStarTournamentTimeLabel::TimeLabel);
}

void UIStarTournamentTimeLabel::OnFrame() {
    if (!Running() || !TimeLabel) return;  // other states keep the last text
    TimeLabel->text(TournamentClockText(GameServer::inst->tournemrnt_server_time));
}

void UIStarTournamentTimer::Describe(Schema<UIStarTournamentTimer>& schema) {
    schema.Field("FillBackground", &UIStarTournamentTimer::FillBackground);
    schema.Field("Pointer", &UIStarTournamentTimer::Pointer);
}

void UIStarTournamentTimer::OnStarted() {
    maxSeconds_ = kDialSeconds;
}

// Outside a running event the dial rests full with its hand at 0, unlike the countdown text, which
// keeps its last value.
void UIStarTournamentTimer::OnFrame() {
    float fill = 1;
    float angle = 0;
    if (Running()) {
        const int seconds = GameServer::inst->tournemrnt_server_time;
        fill = std::clamp(static_cast<float>(seconds) / maxSeconds_, 0.0f, 1.0f);
        angle = TournamentDialAngle(seconds);
    }
    if (FillBackground) FillBackground->fillAmount(fill);
    if (Pointer) Pointer->localEuler({0, 0, angle});
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIStarTournamentPlayerItem, "UIStarTournamentPlayerItem")
TARTLET_COMPONENT_NAMED(tartlet::UIStarTournamentReward, "UIStarTournamentReward")
TARTLET_COMPONENT_NAMED(tartlet::UIStarTournamentPositionLabel, "UIStarTournamentPositionLabel")
TARTLET_COMPONENT_NAMED(tartlet::UIStarTournamentTimeLabel, "UIStarTournamentTimeLabel")
TARTLET_COMPONENT_NAMED(tartlet::UIStarTournamentTimer, "UIStarTournamentTimer")
