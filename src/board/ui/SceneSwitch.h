#pragma once
// How the level screen leaves: through the app's scene switcher (clouds, the panel queue emptied,
// normal time) when there is one, else straight to the scene, with normal time restored as the
// switcher would (a direct load keeps the time scale, and a paused level would leave it at 0).

#include "core/loading/LoadingMenager.h"
#include "engine/core/Engine.h"

#include <string>

inline void SwitchScene(tartlet::Engine& engine, const std::string& scene) {
    if (tartlet::LoadingMenager* switcher = tartlet::LoadingMenager::inst()) {
        switcher->Load(scene);
        return;
    }
    engine.time().timeScale = 1;
    engine.LoadScene(scene);
}
