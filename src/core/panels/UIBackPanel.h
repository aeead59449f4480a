#pragma once
// The two dimmers that darken what lies behind a panel. The framework shows and hides UIBackPanel
// for panels with needBack; UIBackPanelPre is shown and hidden by hand from some panels' hooks.
// Both must be configured with isModal false and needBack false: a modal dimmer would take the
// current slot from the panel it darkens, and one with needBack would show itself without end.
// A dimmer must be active in the scene data: it publishes itself when created, then hides.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class UIBackPanel : public UIBasePanel {
public:
    UIBackPanel() { isModal = false; }
    static void Describe(Schema<UIBackPanel>& schema) { DescribeBase(schema); }
    static UIBackPanel* current() { return current_.get(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Ref<UIBackPanel> current_;
};

class UIBackPanelPre : public UIBasePanel {
public:
    UIBackPanelPre() { isModal = false; }
    static void Describe(Schema<UIBackPanelPre>& schema) { DescribeBase(schema); }
    static UIBackPanelPre* current() { return current_.get(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Ref<UIBackPanelPre> current_;
};

}  // namespace tartlet
