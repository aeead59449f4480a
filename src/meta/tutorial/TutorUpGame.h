#pragma once
// The booster tutorials of the level's start panel, once per player each: on its level the start
// panel calls ShowAddLine, ShowAddSuper or ShowAddBomb, which gives 3 boosters of the kind, sets
// the one-time flag and shows the first of two panels; their buttons lead to the second and then
// close. These panels are shown directly, not as tutorial steps. They take no presses from the
// start panel under them, so a player can start the level with one still up: the start panel
// then calls HideShowing, and no gift card stays over the board.

#include "engine/core/Component.h"

namespace tartlet {

class UITutorialStep;

class TutorUpGame : public Component {
public:
    static void Describe(Schema<TutorUpGame>& schema);

    static constexpr int kGift = 3;

    static inline Ref<TutorUpGame> inst;

    void ShowAddLine();
    void ShowAddSuper();
    void ShowAddBomb();
    void CloseAddLine_1();
    void CloseAddLine_2();
    void CloseAddBomb_1();
    void CloseAddBomb_2();
    void CloseAddSuper_1();
    void CloseAddSuper_2();
    /// Hides whichever of the six panels is up (the boosters stay given); the level is starting.
    void HideShowing();

    Ref<UITutorialStep> AddLine_1, AddLine_2, AddBomb_1, AddBomb_2, AddSuper_1, AddSuper_2;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Next(UITutorialStep* from, UITutorialStep* to, int analyticsStep);
};

}  // namespace tartlet
