#pragma once
// The ways onto the map. MapEntry, on the start-up scene, switches to "Map" once that scene has
// started (a stand-in for the start-up controller, which will decide when). UIGoToMap is the
// level scene's home button until the level's own pause and summary panels lead back.

#include "engine/core/Component.h"
#include "engine/data/Readers.h"

namespace tartlet {

inline constexpr const char* kMapScene = "Map";

/// Switches to the map through the clouds when there is a switcher, else at once.
void LoadMap(Engine& engine);

class MapEntry : public Component {
public:
    static void Describe(Schema<MapEntry>& schema);
    float delay = 0.5f;  // seconds on the start-up screen
    void Open() { LoadMap(engine()); }

protected:
    void OnStarted() override { Invoke("Open", delay); }
};

class UIGoToMap : public Component {
public:
    static void Describe(Schema<UIGoToMap>& schema);
    void Go();
};

}  // namespace tartlet
