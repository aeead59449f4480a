#pragma once
// A sprite of the board templates that shows in the editor and hides in play, or the reverse: when
// it starts it turns its sprite renderer on with `EnabledInEditor` while the running rules
// engine's board view belongs to the editor, else with `EnabledInGame`. EditInIsolation marks a
// template that a designer edits on its own; the app gives it no behaviour.

#include "engine/core/Component.h"

class FieldEditorOpacitySwitch : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FieldEditorOpacitySwitch>& schema);

    bool EnabledInEditor = true;
    bool EnabledInGame = false;

protected:
    void OnStarted() override;
};

class EditInIsolation : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<EditInIsolation>&) {}
};
