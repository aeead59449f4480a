#pragma once
// Small parts that tutorial step panels are made of:
// - TutorStarChest: a copy of the star chest's button inside a step. It glows ("Active"), shows
//   the player's stars out of 30 when it has a label and a bar, and otherwise closes its step by
//   itself 4 s after it starts. ClickOpen presses the real star chest; CloseDdd closes the step
//   that holds the copy.
// - TutorQuenburyChest: a copy of the level chest's button; it glows, and ClickOpen presses the
//   real level chest.
// - TutorialStep2: the play button of a map step; it starts the saved current level.
// - TutorialStep25: an element of a level step that follows the board's scale.
// - TutorialStep35SwitchPlatform: a step's content for the web and for devices; this build shows
//   the device one.

#include "engine/core/Component.h"

namespace tartlet {

class Animator;
class Slider;
class Text;

class TutorStarChest : public Component {
public:
    static void Describe(Schema<TutorStarChest>& schema);
    static constexpr int kChestStars = 30;
    static constexpr float kSelfClose = 4;  // seconds

    void ClickOpen();
    void CloseDdd();

    Ref<Text> CountLabel;
    Ref<Slider> slider;
    Ref<Animator> anim;

protected:
    void OnStarted() override;

private:
    Routine CloseLater();
};

class TutorQuenburyChest : public Component {
public:
    static void Describe(Schema<TutorQuenburyChest>& schema);
    void ClickOpen();

    Ref<Animator> anim;

protected:
    void OnStarted() override;
};

class TutorialStep2 : public Component {
public:
    static void Describe(Schema<TutorialStep2>& schema);
    void PlsyGame();
};

class TutorialStep25 : public Component {
public:
    static void Describe(Schema<TutorialStep25>&) {}
    /// The board's scale at which the element keeps its own size.
    static constexpr float kBoardScale = 1.41f;

protected:
    void OnStarted() override;
};

class TutorialStep35SwitchPlatform : public Component {
public:
    static void Describe(Schema<TutorialStep35SwitchPlatform>& schema);

    Ref<Object> WebGL, Mobile;

protected:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace tartlet
