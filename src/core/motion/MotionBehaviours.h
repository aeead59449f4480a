#pragma once
// Decoration that keeps scene objects moving without any game logic: a UI element that follows
// another by a share of its offset, a world object that follows another by a share of its x and
// y, a constant spinner, a shine that spins and pulses in size after a wait, and a coin that spins
// fast and slows down. Each works on its own object every frame with the scaled game time, so all
// stand still while the time scale is 0. Their settings are scene data.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace tartlet {

class Rect;

class UIParallax : public Component {
public:
    static void Describe(Schema<UIParallax>& schema);

    Ref<Rect> target;
    float parallax = 0.5f;
    Ref<Rect> thisTransform;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

class AutoRotate : public Component {
public:
    static void Describe(Schema<AutoRotate>& schema);

    float speed = 0.1f;  // degrees per second

protected:
    void OnFrame() override;
};

class Parallax : public Component {
public:
    static void Describe(Schema<Parallax>& schema);

    Ref<Object> target;
    float parallaxX = 1;
    float parallaxY = 1;
    glm::vec3 offset{0};

protected:
    void OnStarted() override;
    void OnLateFrame() override;
};

class ShineRotation : public Component {
public:
    static void Describe(Schema<ShineRotation>& schema);

    float speed = 500;  // degrees per second
    float duration = 1;
    float wait = 1;
    float passedTime = 0;
    float startTime = 0;
    int dir = 1;
    glm::vec3 startScale{1};

protected:
    void OnStarted() override;
    void OnFrame() override;
};

class CoinRotation : public Component {
public:
    static void Describe(Schema<CoinRotation>& schema);

    float startSpeed = 500;  // degrees per second
    float endSpeed = 100;
    float duration = 1;
    float passedTime = 0;

protected:
    void OnFrame() override;
};

}  // namespace tartlet
