#pragma once
// The start-up controller of the first scene. When created it activates the game-data object of
// the scene (or, with `loadGameData` off, the loader that fetches one as a content bundle) and
// runs one routine behind the progress bar: it waits for the game data, builds the game-server
// client, asks once for the privacy policy, initialises the social layer, gives the server 10 s
// to connect, lets the cloud-save synchroniser compare copies, and then switches to the map, or
// to the first level for a new player. It sits on a root of its own, before the app-wide root,
// so that a second run of the scene (the no-internet retry) starts over while the managers stay.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class NativePopup;
class Slider;
class UIPopupQuestion;

class Preloader : public Component {
public:
    static void Describe(Schema<Preloader>& schema);

    static constexpr std::string_view kPrivacyShownKey = "ppShowed";
    static constexpr float kConnectWait = 10;  // seconds of frame time for the server

    void RefreshProgress(float p);
    void OnClickPlayBtn();
    void OnClickConnectBtn();

    Ref<Slider> progressBar;
    bool loadGameData = true;
    Ref<Object> gameData;
    Ref<Object> gameDataBundle;
    /// Asks the privacy question, unless the app installs a platform popup.
    Ref<UIPopupQuestion> popup;

protected:
    void OnCreated() override;

private:
    Routine Init();
    Routine AskPrivacy();
    NativePopup* Popup() const;
};

}  // namespace tartlet
