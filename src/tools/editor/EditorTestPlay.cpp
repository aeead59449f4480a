// Keeps the level scene's lessons away from the editor's test plays.
#include "tools/editor/EditorTestPlay.h"

#include "core/loading/CloudsMenager.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "meta/tutorial/TutorialMan.h"

tartlet::Ref<EditorTestPlay> EditorTestPlay::inst;

TARTLET_COMPONENT(EditorTestPlay)

void EditorTestPlay::OnCreated() {
    // A later copy of the app-wide root (the editor opened again) goes at the end of the frame.
    if (inst) return;
    inst = this;
    engine().sceneLoaded.Add(this, &EditorTestPlay::OnSceneLoaded);
}

void EditorTestPlay::OnDestroyed() {
    if (inst.get() == this) inst = {};
}

void EditorTestPlay::OnSceneLoaded(tartlet::Scene& scene) {
    if (scene.name() != kLevelScene) {
        testing_ = false;
        return;
    }
    if (!testing_) return;
    // The editor and its test toolbar load the level directly: no clouds part over it either.
    if (auto* clouds = engine().FindObjectOfType<tartlet::CloudsMenager>()) clouds->enabled(false);
    if (!tartlet::TutorialMan::inst) return;
    // The board reports its start (the lessons' first event) only after the load: an inactive
    // manager starts no step, shades nothing and leaves every step as the player's save has it.
    tartlet::TutorialMan::inst->object().SetActive(false);
    tartlet::Log::Info("EditorTestPlay - the editor's test of a level: no lessons");
}
