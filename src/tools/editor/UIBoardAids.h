#pragma once
// Three small aids around the editor's board. UIEditTextCountTile shows how many cells carry one
// layer (honey, say), on its label; it follows the board's tile events and also every level load
// and erase, which raise none. UIEditorIndexCell numbers the cells: a grid container whose first
// label stands for cell 0 and which holds one label a cell. UIFieldScroll moves the board when
// its scroll view or the wheel scrolls, for boards larger than the window; every pick measures
// from the board's real position, so a press finds the cell under it on the moved board, and the
// static `offset` (the move in window pixels) is zero again whenever a scroll starts.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "match3/Match3Types.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class GameField;

namespace tartlet {
class ScrollView;
class Text;
}  // namespace tartlet

class UIEditTextCountTile : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIEditTextCountTile>& schema);

    void OnChangeFieldByTile(Match3::CellFlag flag);
    void ShowCount();

    Match3::CellFlag targetFlag = Match3::CellFlag::None;
    tartlet::Ref<tartlet::Text> text;
    tartlet::Ref<GameField> gf;

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    int shown = -1;
};

class UIEditorIndexCell : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIEditorIndexCell>&) {}

protected:
    void OnEnabled() override;
};

class UIFieldScroll : public tartlet::Component, public tartlet::IScroll {
public:
    static inline glm::vec3 offset{0};
    static void Describe(tartlet::Schema<UIFieldScroll>& schema);

    /// Moves the object by the scroll position: (-5 x, -5 y) world units from where it started.
    void Apply(glm::vec2 scrollData);
    /// The wheel scrolls the board up and down.
    void OnScroll(tartlet::PointerData& pointer) override;

    static constexpr float kUnitsPerScroll = 5;     // world units for a scroll position of 1
    static constexpr float kWheelStep = 0.65f / 5;  // a cell a wheel step

    glm::vec2 scrollData{0};
    glm::vec3 startPosition{0};
    glm::vec3 off{0};
    tartlet::Ref<tartlet::ScrollView> scrollView;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};
