#pragma once
// The star tournament's small parts: the board's row (a rating row with its place and the reward
// that place wins), and four widgets that show the tournament state every frame wherever the map
// puts them: the countdown text, the dial, the own place and the own reward. They read
// GameServer's tournament fields and the own place that the board last showed
// (TournamentOwnPlace); none of them asks the server.

#include "engine/assets/DataAsset.h"
#include "online/TournamentRewards.h"
#include "online/ui/RatingRows.h"

#include <string>

namespace tartlet {

class Image;
class Object;
class Text;

/// The player's own place as the last board that had the player's row showed it. App-wide, kept
/// across the board's showings; it starts beyond the paid places, so nothing is shown or paid
/// before a board had the row.
struct TournamentOwnPlace {
    static constexpr int kUnknown = 49;
    std::string LocalPlayerPosition;        // the place as the own row shows it, from 1
    int LocalPlayerPositionInt = kUnknown;  // the place from 0: what the claim pays

    static TournamentOwnPlace& Get();
};

/// The reward of a place (from 0) shown in a view, icon and label; hidden past the paid places.
void ShowTournamentReward(const TournamentRewards* rewards, int place, Object* view, Image* icon, Text* label);

/// The countdown "h:mm:ss" with every hour ("100:00:00"); the last second of the clock (-1) reads 0.
std::string TournamentClockText(int seconds);
/// The dial's fill for a clock value: the share of kDialSeconds left, 0 to 1.
float TournamentDialFill(int seconds);
/// The dial hand's angle in degrees: two turns a minute.
float TournamentDialAngle(int seconds);

class UIStarTournamentPlayerItem : public UIRatingPlayerItem {
public:
    static void Describe(Schema<UIStarTournamentPlayerItem>& schema);

    void SetReward(int place);

    int Position = 0;
    Ref<Object> RewardView;
    Ref<Image> RewardImage;
    Ref<Text> RewardLabel;
    AssetRef<TournamentRewards> Rewards;
};

class UIStarTournamentReward : public Component {
public:
    static void Describe(Schema<UIStarTournamentReward>& schema);

    void SetReward(int place);

    // In data: Image, Count, View, Rewards.
    Ref<Image> image;
    Ref<Text> count;
    Ref<Object> view;
    AssetRef<TournamentRewards> rewards;

protected:
    void OnFrame() override;
};

class UIStarTournamentPositionLabel : public Component {
public:
    static void Describe(Schema<UIStarTournamentPositionLabel>& schema);
    Ref<Text> text;  // in data: Text

protected:
    void OnFrame() override;
};

class UIStarTournamentTimeLabel : public Component {
public:
    static void Describe(Schema<UIStarTournamentTimeLabel>& schema);
    Ref<Text> TimeLabel;

protected:
    void OnFrame() override;
};

class UIStarTournamentTimer : public Component {
public:
    static void Describe(Schema<UIStarTournamentTimer>& schema);
    /// The dial's full range: 72 minutes.
    static constexpr float kDialSeconds = 4320;

    Ref<Image> FillBackground;
    Ref<Object> Pointer;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float maxSeconds_ = kDialSeconds;
};

}  // namespace tartlet
