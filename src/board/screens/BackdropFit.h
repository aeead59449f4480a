#pragma once
// Keeps a tall board off the kitchen's window. The backdrop is drawn for a board of up to nine
// rows under the level's header; an eleven-row board would cover the window and its sill. Then
// the backdrop grows about its bottom edge, the table cloth staying where it is, until the line
// under the window (`shelfLine`) clears the board's top edge. On a window narrower than 9:16 the
// camera shows more height than the picture has; then the picture also stands on the view's
// bottom edge and grows until it reaches the top. On a wider one (3:4) it grows until it spans
// the view's width, so no band of the clear colour shows at the sides. The board itself never moves: its
// place and scale are fixed for the multi-screen levels' touches. It sits on the backdrop object
// and reads the running board each late frame, so every level build is followed.

#include "engine/core/Component.h"

class GameField;
namespace tartlet {
class SpriteRenderer;
}

class BackdropFit : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BackdropFit>& schema);

    /// The scale that lifts a shelf at `shelfLine` above `boardTop`, growing about `bottom`
    /// (world y values at scale 1); 1 when the shelf is clear.
    static float FitScale(float boardTop, float shelfLine, float bottom);
    /// The scale at which a picture of `height` standing on `bottom` reaches `viewTop`; at least 1.
    static float CoverScale(float viewTop, float bottom, float height);
    /// The scale at which a picture of `width`, centred, spans a view of `viewWidth`; at least 1.
    static float WidthScale(float viewWidth, float width);

    /// The board whose top edge the shelf must clear.
    tartlet::Ref<GameField> board;
    /// The line under the window at scale 1, above the backdrop's centre (world units).
    float shelfLine = 2.64f;
    /// World units between the board's top edge and that line.
    float clearance = 0.12f;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    tartlet::Ref<tartlet::SpriteRenderer> picture_;
    /// The backdrop's centre at scale 1, as the scene places it.
    float centreY_ = 0;
};
