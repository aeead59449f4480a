#pragma once
// The pet's room is a template that the map's room holder loads over the home page: its screen
// part (title, close, hint, captions, dialog) stays in the map's canvas, and its world (floor,
// furniture, the walking pet, its own camera) is moved out to the scene's root at its start, far
// from the map's world. While the room is open its camera is the main one: the map's camera is
// switched off, so the canvas follows the room's camera, and the named parts of the home page
// are hidden. Closing the room (destroying this template) puts all of it back.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {

class Camera;

class RoomStage : public Component {
public:
    static void Describe(Schema<RoomStage>& schema);

    Ref<Object> world;
    /// Paths from the scene's root of what the room hides while open (a missing one is skipped).
    std::vector<std::string> hideWhileOpen;
    /// Paths of parents whose children the room hides, except those named in `keepShown`.
    std::vector<std::string> hideChildrenOf;
    std::vector<std::string> keepShown;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Hide(Object* part);

    Ref<Camera> sceneCamera_;
    std::vector<Ref<Object>> hidden_;
};

}  // namespace tartlet
