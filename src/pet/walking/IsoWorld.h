#pragma once
// The room is drawn isometric: the floor's plane (where the walker and the floor polygon live)
// is seen as a diamond. IsoWorld maps a plane point to where it is drawn and back (for taps):
// plane x runs to the right and back, plane y to the left and back, by `tileWidth` and
// `tileHeight` per unit, from `origin` (local to the world's object). IsoWorldPosition puts the
// drawn character where its walker is and faces it: the cut-out pet can only look left or right,
// so it flips to the side it walks to. IsoOffset keeps an object a height above a target.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tartlet {

class PlayerMovement;

class IsoWorld : public Component {
public:
    static void Describe(Schema<IsoWorld>& schema);
    static inline Ref<IsoWorld> inst;

    /// A plane point to its drawn world position.
    glm::vec3 ScreenToIso(glm::vec2 plane) const;
    /// A drawn world position back to the plane.
    glm::vec2 IsoToPlane(glm::vec3 world) const;

    glm::vec2 origin{0};
    float tileWidth = 1, tileHeight = 0.5f;  // drawn units per plane unit, across and up

protected:
    void OnCreated() override { inst = this; }
    void OnDestroyed() override;
};

class IsoWorldPosition : public Component {
public:
    static void Describe(Schema<IsoWorldPosition>& schema);

    Ref<Object> target;  // the walker in the plane
    Ref<Object> player;  // the drawing to face
    Ref<IsoWorld> world;
    float aangleY = 0;  // degrees added to the walker's facing
    glm::vec3 ofset{0};
    /// Found at the start: the drawn object placed (this one) and the walker's movement.
    Ref<Object> iObject;
    Ref<PlayerMovement> playerMovement;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float baseScaleX_ = 0;
};

class IsoOffset : public Component {
public:
    static void Describe(Schema<IsoOffset>& schema);
    Ref<Object> Target;
    float HeightOffset = 0;

protected:
    void OnLateFrame() override;

private:
    glm::vec3 position_{0};
};

}  // namespace tartlet
