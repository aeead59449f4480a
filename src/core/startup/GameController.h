#pragma once
// The app-wide controller on the start-up scene's kept root: it sets the frame rate, gives board
// actions the shared name-to-asset table on its own object (`assets`), and asks the cloud-save
// synchroniser to check the save version whenever the app regains focus or a scene has loaded.
// A second controller removes itself (the component only).

#include "engine/core/Component.h"

class Assets;

namespace tartlet {

class Scene;

class GameController : public Component {
public:
    static void Describe(Schema<GameController>&) {}

    static constexpr int kTargetFrameRate = 60;

    static inline Ref<GameController> inst;
    /// The name-to-asset table on the controller's object, none without one.
    static ::Assets* assets();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAppFocus(bool focused) override;

private:
    void OnSceneLoaded(Scene& scene);
};

}  // namespace tartlet
