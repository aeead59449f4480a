#pragma once
// The language choice: a panel whose `group` holds one toggle per language, each toggle object
// named after the language ("English", "Russian"). It is active in the data, so that it publishes
// itself as `current` and hides; the settings panel opens it. Switching a toggle on stores the
// language and relabels every text at once.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class Object;

class UILanguagePanel : public UIBasePanel {
public:
    static void Describe(Schema<UILanguagePanel>& schema);

    /// The last language panel created; cleared when that one is destroyed.
    static inline Ref<UILanguagePanel> current;

    Ref<Object> group;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override;
};

/// On each language toggle: the object's name is the language.
class UISelectLanguage : public Component {
public:
    static void Describe(Schema<UISelectLanguage>& schema);
    void OnValueChanged(bool on);
};

}  // namespace tartlet
