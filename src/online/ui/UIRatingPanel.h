#pragma once
// The rating page of the map (tab 4): top players, top groups and the player's social friends by
// level. The two board tabs draw only from their caches in the local preferences ("TopPlayers",
// "TopGroups"): a refresh asks the board, then every row's name and groups through the server's
// caches, and writes the cache once every lookup has answered, then redraws from it. So a tab shows
// the last complete refresh, also offline and straight after a start (the map draws both caches
// when it starts). The friends tab draws from the social layer's friend list at every selection,
// or the login prompt with the player's own profile while not logged in.
//
// Each list has a status line for its designed empty looks: loading, empty board, offline.
// The server lookups run on GameServer::inst, so a refresh finishes after the panel closes.

#include "core/panels/UIBasePanel.h"
#include "engine/assets/DataAsset.h"
#include "online/ui/RatingRows.h"

#include <string>

namespace tartlet {

class Text;
class ToggleGroup;

class UIRatingPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIRatingPanel>& schema);

    static constexpr const char* kTopPlayers = "TopPlayers";
    static constexpr const char* kTopGroups = "TopGroups";

    void DeactiveAllContent();
    void Button1Click(bool on);
    void Button2Click(bool on);
    void Button3Click(bool on);
    void ConnectButton();
    /// Draws the "TopPlayers" cache.
    void UpdateStatePlayers();
    /// Draws the "TopGroups" cache.
    void UpdateStateGroups();

    std::string groupPref, playersPref;
    Ref<Object> playerContent, groupsContent, friendContent, noConnectContent, friendConnectContent, friendTitle;
    Ref<Object> playerContext, groupsContext, friendContext;
    Ref<ToggleGroup> group;
    Ref<Text> titleText;
    AssetRef<MedalData> medalData;
    /// The status lines under each list (loading, empty, offline), and the offline note above them.
    Ref<Text> playersStatus, groupsStatus, friendsStatus;
    Ref<Object> offlineNote;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    struct PlayersRefresh;
    struct GroupsRefresh;

    void WritePlayers(const PlayersRefresh& refresh);
    void WriteGroups(const GroupsRefresh& refresh);
    void ShowStatus();
    bool Online() const;
    /// The rows under a container that are not on their way out.
    static int LiveRows(const Ref<Object>& context);
    void ClearRows(const Ref<Object>& context, bool keepProfile = false);

    bool playersLoading_ = false;
    bool groupsLoading_ = false;
};

}  // namespace tartlet
