#pragma once
// Small screen parts around the social login. SocialOpenController sits behind a login button: a
// click (re)starts its wait, which starts the social layer, raises `loginAction` for the screen to
// log in by (or logs in by itself after 1 s on a quick login), waits for the login, synchronises
// the save of the social account and raises `onLoginAction`; a player already logged in gets
// `onLoginAction` at once. The waits have no limit: a cancelled login waits for the next click.
//
// UIPlayerProfileContent shows the player's display name and stored level (the friends page of
// the rating shows it while not logged in). UIPlayerPanel is a small player panel of the map and
// level screens; its life button is for developers.

#include "core/panels/UIBasePanel.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Callback.h"

namespace tartlet {

class Text;

class SocialOpenController : public Component {
public:
    static void Describe(Schema<SocialOpenController>& schema);
    static constexpr float kQuickLoginDelay = 1;     // s after the layer is ready
    static constexpr float kAfterLoginDelay = 0.1f;  // s before the save is synchronised

    void Click();
    void SimpleLoginClick();

    bool simpleLogin = false;
    Callback<> loginAction;
    Callback<> onLoginAction;

private:
    Routine WaitInit();

    RoutineHandle waiting_{};
    bool running_ = false;
};

class UIPlayerProfileContent : public Component {
public:
    static void Describe(Schema<UIPlayerProfileContent>& schema);

    void ShowPlayer();

    Ref<Text> PlayerName;
    Ref<Text> Level;
};

class UIPlayerPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIPlayerPanel>& schema);

    void OnClickBackBtn() {}
    /// Developer use: one life.
    void OnClickLifePlus();
    void OnClickPremPlus();

    Ref<Object> menuBtn;

protected:
    void OnStarted() override;
};

}  // namespace tartlet
