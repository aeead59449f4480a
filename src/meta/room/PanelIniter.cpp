/*
 * Loads the template named by panelName as a child of the holder's own object and removes it
 * again, with isInit as the one record of whether it is loaded. A second Init therefore ends in
 * DestroyPanel, and a close control inside the template ends there too.
 */
#include "meta/room/PanelIniter.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "meta/room/RoomEditor.h"

namespace tartlet {

void PanelIniter::Describe(Schema<PanelIniter>& schema) {
    schema.Field("panelName", &PanelIniter::panelName).Required();
    schema.Operation("Init", &PanelIniter::Init);
    schema.Operation("DestroyPanel", &PanelIniter::DestroyPanel);
    schema.Operation("InitAndOpenBuilding", &PanelIniter::InitAndOpenBuilding);
}

void PanelIniter::Init() {
    if (isInit) {
        DestroyPanel();
        return;
    }
    Log::Info("Init panel {}", panelName);
    // isInit is set only when Instantiate returns an object, so after a failed load the next Init
    // tries again instead of destroying.
    if (engine().Instantiate(panelName, &object())) isInit = true;
}

void PanelIniter::DestroyPanel() {
    // Every child of the holder goes, not just the loaded template, so nothing permanent may be
    // placed under it.
    for (const auto& child : object().children()) engine().Destroy(child.get());
    isInit = false;
    // The engine keeps loaded templates and art for the run; nothing is released by hand here.
}

void PanelIniter::InitAndOpenBuilding(const std::string& itemName) {
    // On a holder already loaded, Init would remove the room it is about to edit: keep it.
    if (!isInit) Init();
    RoomEditor* editor = nullptr;
    // The first editor that is active in the hierarchy is taken; with none active nothing opens.
    for (RoomEditor* candidate : object().GetComponentsInChildren<RoomEditor>()) {
        if (candidate->object().activeInHierarchy()) {
            editor = candidate;
            break;
        }
    }
    if (editor) editor->StartEdit(itemName);
}

void EventCloseIniterPanel::Describe(Schema<EventCloseIniterPanel>& schema) {
    schema.Operation("Close", &EventCloseIniterPanel::Close);
}

void EventCloseIniterPanel::Close() {
    Object* parent = object().parent();
    // The control must sit exactly two levels below the holder: holder, template root, control.
    Object* holder = parent ? parent->parent() : nullptr;
    if (auto* initer = holder ? holder->GetComponent<PanelIniter>() : nullptr) initer->DestroyPanel();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PanelIniter, "PanelIniter")
TARTLET_COMPONENT_NAMED(tartlet::EventCloseIniterPanel, "EventCloseIniterPanel")
