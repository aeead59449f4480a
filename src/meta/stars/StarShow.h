#pragma once
// The star show of the map after a won level: the level's stars appear (with their sounds), the
// star animation hands each one to the star chest (AddStar, which shakes it) and bursts it
// (ShowExplosion), and a second later the level chest catches up with the level just reached and
// shakes when that filled a chest. Without a new win the show hides and both chests show their
// counts at once. It sets both chests' counts on every map start.
//
// Also the small star widgets: a star block that is on or off, a row of them, and a bar that fills
// and lights three stars on its way.

#include "engine/core/Component.h"

#include <array>
#include <vector>

namespace tartlet {

class ParticleSystem;
class Rect;

class StarShow : public Component {
public:
    static void Describe(Schema<StarShow>& schema);

    static constexpr float kLevelChestDelay = 1;  // seconds

    void AddStar();
    void ShowExplosion(int id);
    void Show(int count);
    int added() const { return added_; }

    Ref<Object> Star1, Star2, Star3, StarExplosion1, StarExplosion2, StarExplosion3;

protected:
    void OnStarted() override;

private:
    Routine PlaySounds();
    Routine AddLevelDelayed();

    int added_ = 0, lastHappyChests_ = 0;
};

class SwitchBlock : public Component {
public:
    static void Describe(Schema<SwitchBlock>& schema);
    /// Reads false: the block keeps no state of its own.
    bool isEnabled() const { return false; }
    void isEnabled(bool on);

    Ref<Object> stateOn, stateOff;
    Ref<ParticleSystem> particle;
};

class StarsModule : public Component {
public:
    static void Describe(Schema<StarsModule>& schema);
    /// Switches on the first `starsAmount` blocks below (all of them at most).
    void Show(int starsAmount);
    void Hide();
};

/// Carried by star scenes; does nothing.
class StarStarter : public Component {
public:
    static void Describe(Schema<StarStarter>&) {}
};

class Filler : public Component {
public:
    static void Describe(Schema<Filler>& schema);
    static constexpr float kRate = 0.6f;  // of the whole bar per second

    float size = 0;
    float minWidth = 0, maxWidth = 100;
    std::vector<float> starPositions{0.3f, 0.7f, 1.0f};
    Ref<Object> fillerImage;
    float currentSize() const { return currentSize_; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float currentSize_ = 0;
    Ref<Rect> fillerRect_;
    std::vector<Ref<SwitchBlock>> stars_;
};

}  // namespace tartlet
