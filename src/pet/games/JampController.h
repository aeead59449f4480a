#pragma once
// The jump rope: after a countdown (3, 2, 1, GO) the rope turns about its x axis, from 200 degrees
// a second; a tap makes the pet jump (0.8 s in the air), counts, and speeds the rope by 5, up to
// 400. When the rope passes the pet's feet (within about 35 degrees of its zero angle) with the
// pet on the ground, the pet falls and the game starts again a second later, unless the game was
// left or restarted meanwhile. The rope's drawing goes in front of the pet on the near half of its
// turn and behind it on the far half; turning the drawing about x draws it as its arc scaled by
// the cosine of the angle. The rope may live outside the game's object (in the world, round the
// pet, while the game's labels are on screen): the game shows it on start and hides it when left.
// JampView shows the countdown and the count.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tartlet {

class Animator;
class Drawable;

class JampController : public Component {
public:
    static void Describe(Schema<JampController>& schema);

    static constexpr float kStartSpeed = 200, kTopSpeed = 400, kSpeedStep = 5;  // degrees a second
    static constexpr float kStartAngle = 300;                                   // degrees
    static constexpr float kAirSeconds = 0.8f;
    static constexpr float kRestartDelay = 1.0f;
    static constexpr float kFeetZone = 0.3f;  // |x| of the rope's rotation as a unit quaternion
    static constexpr int kFrontOrder = 14, kBackOrder = 0;

    void GameStart();
    void OssikJamp();
    void OssikToFall();

    /// The rope's angle about x, degrees.
    float ropeAngle() const { return angle_; }
    bool AtFeet() const;

    Ref<Object> jampRope;
    Ref<Animator> animator;
    Ref<Drawable> ropeDrawing;
    int timerToGame = 3;
    float speedJampRope = kStartSpeed;
    int countJump = 0;
    bool isStart = true;
    bool isReady = false;
    bool isFly = false;
    Event<int> OnChangeCountJamp, OnChangeTimeToGame;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Count(int value);
    void PlaceRope();
    Routine Countdown();
    Routine Fly();

    float angle_ = kStartAngle;
    RoutineHandle countdown_;
};

}  // namespace tartlet
