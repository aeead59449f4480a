#pragma once
// One piece moving one cell along the fall direction, or a new piece coming in at an entry cell,
// or a piece passing a pair of portals. `itr` is the cell it moves to and `target` the piece's
// object. The speed lives on the piece (Jewel::force), so a piece falling through several cells
// speeds up continuously. The engine handles a finished fall in the frame it ends, even while a
// bonus is pending.
//
// Motion: the speed grows by 25 units/s each second up to MAX_SPEED and is kept between falls; a
// fall clamps at its end point, so a piece at rest takes about 0.19 s for its first cell. A portal
// fall goes half a cell into the entrance while shrinking, then resumes at the exit's back edge
// while growing; a new piece starts one cell behind its entry cell at 0.1 scale and grows in.

#include "match3/actions/JewelAction.h"
#include "match3/model/Index.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Jewel;

namespace Match3 {

class Match3Logic;

class FallJewelsAction : public JewelAction {
public:
    /// Board units a second.
    static constexpr float MAX_SPEED = 7;

    /// `emptyIndex` is the cell the piece leaves (the entry cell itself for a new piece) and `end`
    /// the board point of the cell it moves to. `isNew` and `diagional` change nothing in the motion.
    FallJewelsAction(Match3Logic& logic, Index emptyIndex, Jewel* jevel, tartlet::Object* target, glm::vec2 end,
                     float delay, float validPos, bool isNew, bool diagional, bool portal, bool newJewel);

    void Reset(glm::vec2 newEnd, int newItr);
    void Update(float dt) override;
    /// The piece stands at `end`, or it has left the cell it was falling to (taken away or
    /// replaced meanwhile): a fall must not go on moving an object that is no longer its piece.
    bool IsComplete() const override;
    void TurnChild(bool turn);
    void RefreshColor();

    glm::vec2 end{0};
    tartlet::Ref<Jewel> jevel;
    glm::vec2 dir{0, -1};
    float delay = 0;
    float validPos = 0;
    bool isTurn = true;
    glm::vec3 nextStart{0};
    glm::vec3 fierstEnd{0};
    bool portal = false;
    bool newJewel = false;
    bool nextDat = false;
    Match3Logic* logic = nullptr;
    Index emptyIndex;

private:
    bool PieceLeftCell() const;
    void Land();
    /// The portal entrance tile of `emptyIndex` and its paired exit pop as a piece passes through.
    void PopPortalTiles();
    glm::vec3 CellPoint(Index index) const;
    /// The cell whose board point is nearest to `point`.
    Index CellAt(glm::vec2 point) const;
};

}  // namespace Match3
