/*
 * Mirrors the game server's tournament state in a small view and opens the matching panel on a
 * press. OnFrame polls the server and keeps nothing between frames, so the view follows a change
 * of status or place on the next frame. Both button operations lead to ShowTournamentPanel, which
 * reads the place afresh.
 */
#include "meta/stars/StarsTournamentMiniView.h"

#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestControllers.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"

#include <algorithm>

namespace tartlet {
namespace {

// The lookup key goes to Terms exactly as spelled; another spelling would be another key and could
// end in the fallback text.
constexpr const char* kFinishedTerm = "StarTurnamentFnished";
constexpr const char* kFinishedFallback = "Finished";

}  // namespace

void StarsTournamentMiniView::Describe(Schema<StarsTournamentMiniView>& schema) {
    schema.Field("View", &StarsTournamentMiniView::View);
    schema.Field("TimeLabel", &StarsTournamentMiniView::TimeLabel);
    schema.Field("PositionLabel", &StarsTournamentMiniView::PositionLabel);
    schema.Operation("OnClickedButton", &StarsTournamentMiniView::OnClickedButton);
    schema.Operation("ShowTurnamentPanel", &StarsTournamentMiniView::ShowTurnamentPanel);
    schema.Operation("ShowTournamentPanel", &StarsTournamentMiniView::ShowTournamentPanel);
}

// Negative input is raised to zero and shows 00:00:00. 90061 seconds give 25:01:01, as only
// minutes and seconds are wrapped.
std::string StarsTournamentMiniView::Clock(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void StarsTournamentMiniView::OnFrame() {
    GameServer* server = GameServer::inst.get();
    // Places count from zero and -1 means none, so 0 is shown as "1". A missing server reads as no
    // place and no event.
    const std::int64_t position = server ? server->starTournamentPosition : -1;
    const TStatus status = server ? server->tournamentStatus : TStatus::NoEvent;
    if (PositionLabel) {
        PositionLabel->text(position == -1 ? std::string() : std::to_string(position + 1));
        // The place's badge goes with its number.
        if (Object* badge = PositionLabel->object().parent()) badge->SetActive(position != -1);
    }
    if (status == TStatus::Reward) {
        if (View) View->SetActive(true);
        if (TimeLabel) {
            const Terms* terms = engine().Service<Terms>();
            auto finished = terms ? terms->Find(kFinishedTerm) : std::nullopt;
            TimeLabel->text(finished ? *finished : std::string(kFinishedFallback));
        }
    } else if (status == TStatus::Event) {
        // server cannot be null here: without one the status is NoEvent.
        if (TimeLabel) TimeLabel->text(Clock(server->tournemrnt_server_time));
        if (View) View->SetActive(true);
    } else if (View) {
        View->SetActive(false);
    }
}

// A missing server is treated like a player without a place. Each panel is optional, so a press
// may open nothing.
void StarsTournamentMiniView::ShowTournamentPanel() {
    GameServer* server = GameServer::inst.get();
    UIMap* map = UIMap::current.get();
    if (!server || server->starTournamentPosition < 0) {
        if (map && map->UIStarTournamentDescription) map->UIStarTournamentDescription->Show();
        Log::Info("My position on tournament = -1");
        return;
    }
    // An open chest panel drops the press; the table does not open later by itself.
    if (ChestPanelController::inst && ChestPanelController::inst->IsOpenPanel) return;
    if (map && map->UIStarTournament) map->UIStarTournament->ShowQueue();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::StarsTournamentMiniView, "StarsTournamentMiniView")
