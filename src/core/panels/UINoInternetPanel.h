#pragma once
// The no-internet panel of the start-up scene: a content bundle that had to be downloaded could
// not be. It shows only in "Preloader" (elsewhere a download error only logs). Its retry button
// forgets the bundle manager's whole state and loads the start-up scene again, directly, so the
// whole start-up runs again.

#include "core/panels/UIBasePanel.h"
#include "engine/core/Event.h"

namespace tartlet {

class UINoInternetPanel : public UIBasePanel {
public:
    static void Describe(Schema<UINoInternetPanel>& schema);

    static constexpr std::string_view kStartupScene = "Preloader";

    /// The first panel created while none lives.
    static UINoInternetPanel* inst() { return inst_.get(); }

    void CheckAndShow();
    void OnConnectClick();

    Event<> OnConnectClickEvent;

protected:
    void OnCreated() override;

private:
    static inline Ref<UINoInternetPanel> inst_;
};

}  // namespace tartlet
