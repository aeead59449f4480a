#pragma once
// The star tournament's badge on the home page's right column: while the tournament runs it shows
// the time left (h:mm:ss, hours not wrapped at a day) and the player's place; once it is over it
// says "Finished" until the reward is taken; with no tournament the timer and place hide. It
// reads the game server's tournament state each frame. A press opens the tournament's table, or
// its description while the player has no place yet; nothing opens while a chest is being opened.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace tartlet {

class Object;
class Text;

class StarsTournamentMiniView : public Component {
public:
    static void Describe(Schema<StarsTournamentMiniView>& schema);

    /// Remaining seconds as "{0:00}:{1:00}:{2:00}": whole hours, minutes, seconds.
    static std::string Clock(std::int64_t seconds);

    void OnClickedButton() { ShowTournamentPanel(); }
    void ShowTurnamentPanel() { ShowTournamentPanel(); }
    void ShowTournamentPanel();

    Ref<Object> View;
    Ref<Text> TimeLabel;
    Ref<Text> PositionLabel;

protected:
    void OnFrame() override;
};

}  // namespace tartlet
