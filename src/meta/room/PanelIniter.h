#pragma once
// A holder on the map that loads a template (the pet's room) under itself on demand and removes
// it again: Init toggles. InitAndOpenBuilding opens the room, or keeps a room already open, and
// starts the picker for one object. The close control inside the template reaches DestroyPanel
// through EventCloseIniterPanel.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class PanelIniter : public Component {
public:
    static void Describe(Schema<PanelIniter>& schema);
    void Init();
    void DestroyPanel();
    void InitAndOpenBuilding(const std::string& itemName);

    std::string panelName;
    bool isInit = false;
};

/// The close control of a loaded template: DestroyPanel on the PanelIniter of its grandparent.
class EventCloseIniterPanel : public Component {
public:
    static void Describe(Schema<EventCloseIniterPanel>& schema);
    void Close();
};

}  // namespace tartlet
