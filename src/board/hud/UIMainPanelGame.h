#pragma once
// The in-level header panel: the level title, the moves (or time) item, the goals bar, the score
// bar, the power meter and the pause button. It binds the moves item to the level's moves-or-time
// requirement when it starts, which is after play was pressed, and again when the level makes its
// goals anew; and it tells the end of the level where the moves counter is, for the leftover
// moves' flights. UIMainSortReq marks where the goal of the
// under-pieces flies to instead of its own icon.

#include "core/panels/UIBasePanel.h"

namespace tartlet {
class Text;
}

class UIRequirement;

class UIMainPanelGame : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UIMainPanelGame>& schema);

    void OnClickPausa();
    /// The menu button: the in-level menu pops up.
    void OnClickMenu();

    tartlet::Ref<tartlet::Text> levelText;
    /// The moves or time item; its icon shows the goal's picture.
    tartlet::Ref<UIRequirement> stepsItem;

protected:
    void OnStarted() override;

private:
    void BindSteps();
    void PlaceSteps();
};

class UIMainSortReq : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIMainSortReq>&) {}
    static inline tartlet::Ref<UIMainSortReq> inst;

protected:
    void OnCreated() override {
        if (!inst) inst = this;
    }
};
