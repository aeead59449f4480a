#pragma once
// A level that the editor's play button opens is the designer's test of that level, not a
// player's game: the lessons of the level scene (TutorialMan) stay away, since a lesson limits the
// first moves to the swap it teaches and would hide what the designer painted. Nothing of the
// player's lesson progress changes: the lessons are neither shown nor marked done. The level
// comes up at once, as the editor loads it directly: the clouds of the level scene do not part
// over it (leaving the level by the player's flow still closes them).
//
// It sits on the editor's app-wide root, beside the catalogue. EditorField::PlayGame calls Begin;
// every load of the level scene from then on (the test toolbar's restart, next and previous level
// load it directly) switches the scene's lessons off, until another scene loads.

#include "engine/core/Component.h"

namespace tartlet {
class Scene;
}

class EditorTestPlay : public tartlet::Component {
public:
    static constexpr std::string_view kLevelScene = "Game";

    static void Describe(tartlet::Schema<EditorTestPlay>&) {}
    /// The one on the kept root; none in a run that never opened the editor.
    static tartlet::Ref<EditorTestPlay> inst;

    /// The level scene that loads next is a test of the editor.
    void Begin() { testing_ = true; }
    bool testing() const { return testing_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded(tartlet::Scene& scene);

    bool testing_ = false;
};
