#pragma once
// Three small pieces of the message set. UIMsgPanel is a message bar that keeps its last message
// across scene switches: a text shown with ShowMsg stays, in every following scene's bar, until
// the player presses OK. UINoInternerMsg is the offline guard that online buttons call: it probes
// reachability and, offline, puts its "no connection" panel in front; online it opens the panel
// the caller gave, if any. UIMaskActivator switches on the clipping mask of its object once.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Text;
class UIBasePanel;

class UIMsgPanel : public Component {
public:
    static void Describe(Schema<UIMsgPanel>& schema);

    static UIMsgPanel* inst() { return inst_.get(); }
    /// Without a bar in the scene the message is dropped.
    static void ShowMsg(const std::string& msg);
    void OnClickOkBtn();

    /// The message to show again in the next scene's bar; lives for the whole run.
    static std::string& prevMsg();

    Ref<Text> MSG;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static inline Ref<UIMsgPanel> inst_;
};

class UINoInternerMsg : public Component {
public:
    static void Describe(Schema<UINoInternerMsg>& schema);

    /// The guard found in the scene on the first read while none is stored.
    static UINoInternerMsg* inst();

    /// Replaces a check of this guard that is still running.
    void CheckInternet(UIBasePanel* chcekPanel = nullptr);
    void CheckInternetOnly() { CheckInternet(nullptr); }

    Ref<UIBasePanel> panel;

private:
    Routine Check(Ref<UIBasePanel> target);

    static inline Ref<UINoInternerMsg> _inst;
    RoutineHandle running_;
};

class UIMaskActivator : public Component {
public:
    static void Describe(Schema<UIMaskActivator>&) {}

protected:
    void OnStarted() override;
};

}  // namespace tartlet
