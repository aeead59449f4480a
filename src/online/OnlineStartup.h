#pragma once
// The online half of the start-up, on the kept online object of the start-up scene: build the
// server client, start the social layer and wait for it, start the connect loop and wait up to
// 10 s of frame time for the connection, then run the cloud-save synchronisation to its end
// (which waits up to 10 s more on its own). `done` turns true after that; a start-up screen that
// must not leave before the synchronisation waits for it. The routine lives on the kept object,
// so a start-up screen that leaves earlier does not cut it short: the prompt then shows on the map.

#include "engine/core/Component.h"

namespace tartlet {

class OnlineStartup : public Component {
public:
    static void Describe(Schema<OnlineStartup>& schema);

    bool done = false;

protected:
    void OnStarted() override;

private:
    Routine Run();
};

}  // namespace tartlet
