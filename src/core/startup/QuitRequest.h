#pragma once
// The game's request to end the app (the accepted quit question of the back key). The app's loop
// reads it after each frame and ends as a closed window does, saving on the way out.

#include "core/AppScoped.h"

struct QuitRequest {
    bool requested = false;

    static void Request() { AppScoped<QuitRequest>::Get().requested = true; }
    /// Read by the app's loop; asks nothing of an app that never requested.
    static bool Requested(const tartlet::Engine& engine) {
        const QuitRequest* request = engine.Service<QuitRequest>();
        return request && request->requested;
    }
};
