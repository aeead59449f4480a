#pragma once
// The hand of the swap lessons: a world sprite over the board that presses on one cell, slides to
// its neighbour and lifts, over and over, while a board step (UITutorialGameStep) shows. The step
// calls Point with the two cells and deactivates the hand when it hides; the hand finds the cells
// on the board of the running level, so it follows the board wherever the camera puts it.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace tartlet {

class SpriteRenderer;

class TutorHand : public Component {
public:
    static void Describe(Schema<TutorHand>& schema);

    /// Activates the hand and starts its loop from cell `from` to cell `to`.
    void Point(int from, int to);

    float press = 0.35f;  // seconds on the first cell before it slides
    float slide = 0.6f;   // seconds from cell to cell
    float lift = 0.45f;   // seconds it stays, then fades, on the second cell
    glm::vec3 offset{0};  // world units from a cell's centre to where the sprite sits

protected:
    void OnEnabled() override;

private:
    Routine Loop();
    /// The world point of a cell of the running board; false without a board.
    static bool CellPoint(int itr, glm::vec3& point);
    void Alpha(float alpha);

    int from_ = -1, to_ = -1;
};

}  // namespace tartlet
