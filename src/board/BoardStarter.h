#pragma once
// Starts the board of a level scene that has no running level to do it: when it starts, it
// activates the board object, whose first start builds the selected level of the catalogue. The
// "Game" scene uses it until the level's own start takes its place.

#include "engine/core/Component.h"

class BoardStarter : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BoardStarter>& schema);

    /// The board object, held inactive in the scene until the level starts.
    tartlet::Ref<tartlet::Object> board;
    /// The catalogue's level to select first (0-based); -1 keeps the catalogue's selection.
    int level = -1;

protected:
    void OnStarted() override;
};
