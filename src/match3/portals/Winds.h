#pragma once
// A wind marker: one per wind path of the board, a visual cue only. Every 10 seconds its picture
// travels the path of per-cell fall directions, segment by segment (about a second each), and the
// piece it passes wobbles toward its cell's fall direction.
//
// The board view makes one marker per wind path while it draws the board's background, calls Init
// with the path's start, its segments of board-local points and its first cell, and adds it to the
// rules engine's `winds`. ShowWind hides a marker whose cell is off the shown screen; the engine's
// HideWinds calls EndGame at the end of a level.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <vector>

class GameField;

class Winds : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<Winds>& schema);

    /// Seconds between the starts of two passes.
    static constexpr float kPassInterval = 10.0f;
    /// Board units a passed piece's picture leans toward its fall direction.
    static constexpr float kWobble = 0.1f;

    void Init(glm::vec3 start, std::vector<std::vector<glm::vec3>> path, int cell);
    void ShowWind();
    void EndGame();
    /// The next point of the pass, or the end of the pass.
    void NextPos();

    std::vector<std::vector<glm::vec3>> dots;  // the path in segments of board-local points
    glm::vec3 endPos{0};                       // the point the marker moves to
    glm::vec3 startPos{0};                     // the path's start; the marker rests here
    int count = 1;                             // next point of the present segment
    int countList = 0;                         // present segment
    int itr = -1;                              // the cell where the path starts
    bool endGame = false;
    bool visible = true;                         // the marker's cell is on the shown screen
    tartlet::Ref<tartlet::Object> sprite;        // the moving picture, shown during a pass
    tartlet::Ref<tartlet::Object> hiddenObject;  // the marker's visible part on the board

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    tartlet::Routine Passes();
    void EndPass();
    /// The piece under the marker leans toward its fall direction.
    void MoveJewel();
    void MoveTo(glm::vec3 point, float seconds);
    GameField* Board() const;
};
