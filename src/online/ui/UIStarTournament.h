#pragma once
// The star tournament's board on the map: the tournament's players by stars, with places, medals
// and the reward of each of the first ten places. The player's own row is highlighted, and a
// pinned copy of it stands at the top or bottom edge of the list while the row is scrolled out
// of sight. In the reward phase the claim button pays the own place's reward through the server.
//
// The map-entry chain (GameServer, on entering the map) queues the board by itself; the map's
// tournament badge opens it, or the description panel while the player has no place. Each
// showing rebuilds the rows from the board; a reply that belongs to an earlier showing is dropped.
// The claim waits until this showing's board has the player's row, so it never claims a place
// the player does not hold.

#include "core/panels/UIBasePanel.h"
#include "engine/assets/DataAsset.h"
#include "online/TournamentRewards.h"
#include "online/ui/RatingRows.h"
#include "online/ui/TournamentWidgets.h"
#include "protocol/Records.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace tartlet {

class Rect;
class Text;

class UIStarTournament : public UIBasePanel {
public:
    static void Describe(Schema<UIStarTournament>& schema);

    /// ScrollView layouts, canvas units: reward phase, and running or no tournament.
    static constexpr glm::vec2 kRewardListAt{0, -144.4f}, kRewardListSize{947.44f, 775.4f};
    static constexpr glm::vec2 kEventListAt{0, -277.9f}, kEventListSize{947.44f, 1042.3f};

    void ReceiveButtonClicked();
    /// The home badge's tap: the description while the player has no place, else this board.
    void OpenFromBadge();
    void CopyData();
    /// Rows for a board reply and its group-ids reply (the board's answer path, also for the tests).
    void BuildRows(const std::vector<protocol::ScoreRecord>& records, const std::string& groupsReply);
    /// The own row of this showing's board; none until its reply had the player.
    UIStarTournamentPlayerItem* localPlayer() const { return localPlayer_.get(); }

    Ref<Rect> ScrollView;
    Ref<Object> RecieveButton, TakenLabel, RewardedView, EventView;
    Ref<Object> playerContext;
    std::string playersPref;
    Ref<Object> TopPosition, BottomPosition;
    AssetRef<TournamentRewards> Rewards;
    AssetRef<MedalData> medalData;
    /// The list's designed looks while it has no rows: loading, no tournament, empty, offline.
    Ref<Text> boardStatus;

protected:
    void OnShow() override;
    void OnFrame() override;

private:
    void Layout();
    void MakePinnedCopy();
    void Number();
    void ShowStatus(const char* term);

    Ref<UIStarTournamentPlayerItem> localPlayer_;
    Ref<UIStarTournamentPlayerItem> localPlayerDup_;
    int showing_ = 0;  // counts showings; replies of an earlier one are dropped
    bool claiming_ = false;
};

/// The tournament's description, opened by the badge while the player has no place.
class UIStarTournamentDescription : public UIBasePanel {
public:
    static void Describe(Schema<UIStarTournamentDescription>& schema);
};

/// A social panel without behaviour of its own; publishes itself while it lives.
class UISocialPanel : public UIBasePanel {
public:
    static void Describe(Schema<UISocialPanel>& schema);
    static inline Ref<UISocialPanel> current;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace tartlet
