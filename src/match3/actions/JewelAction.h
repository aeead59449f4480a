#pragma once
// Timed board changes. The rules engine keeps a queue of them and calls Update(dt) and then
// IsComplete() on each once a frame; while any is queued the board is not at rest. When one
// finishes the engine takes it off the queue and does what its kind entails (Match3Logic's
// completion step): a swap is judged, a destroyed piece leaves its cell, a gathering makes its bonus.
//
// Actions are shared: the queue holds them, and a bonus action's own routine holds it too and
// marks it complete when it ends.

#include "engine/core/Handle.h"
#include "match3/Match3Types.h"

#include <glm/vec3.hpp>

#include <vector>

class GameField;
class Jewel;
namespace tartlet {
class Object;
}

namespace Match3 {

class JewelAction {
public:
    explicit JewelAction(int itr = -1, tartlet::Object* target = nullptr);
    virtual ~JewelAction() = default;

    virtual void Update(float dt) {}
    virtual bool IsComplete() const { return false; }

    int itr = -1;                          // the cell, -1 for none
    tartlet::Ref<tartlet::Object> target;  // the object it animates; may be none
};

/// Lasts `totalLifeTime` seconds of game time; without a target it is a pure wait that keeps the
/// board busy.
class TimeJewelAction : public JewelAction {
public:
    explicit TimeJewelAction(float time, int itr = -1, tartlet::Object* target = nullptr);

    void Update(float dt) override { lifeTime += dt; }
    bool IsComplete() const override { return lifeTime > totalLifeTime; }
    /// lifeTime / totalLifeTime, or 1 for a duration of 0; may pass 1 in the frame it ends.
    float percent() const { return totalLifeTime > 0 ? lifeTime / totalLifeTime : 1.0f; }

    float lifeTime = 0;
    float totalLifeTime = 0;
};

/// The removal of a piece: when it ends the piece leaves its cell (Match3Logic::OnDestroyJewel).
class DestroyJewelAction : public TimeJewelAction {
public:
    using TimeJewelAction::TimeJewelAction;
};

/// Two pieces exchange places; `itr` is the first cell, `itr2` the second. The board model is
/// exchanged right after the swap is queued; this glides each piece to the other cell, where it
/// stands when the action ends.
class SwapJewelsAction : public TimeJewelAction {
public:
    SwapJewelsAction(float time, bool back, GameField& gf, int itr1, int itr2);

    void Update(float dt) override;

    int itr2 = -1;
    bool isBack = false;  // the swap back of a refused move

private:
    struct Glide {
        tartlet::Ref<tartlet::Object> piece;
        glm::vec3 from{0};
        glm::vec3 to{0};  // board-local
    };
    Glide _glides[2];
};

/// The shuffle's wait; when it ends the whole board is match-tested.
class MixFieldAction : public TimeJewelAction {
public:
    explicit MixFieldAction(float time) : TimeJewelAction(time) {}
};

/// Plain pieces fly into the first cell of `cells`, where a bonus piece of `bonusType` is made
/// when the action ends. `indexes` holds the gathering cell first, then the pieces that fly.
class CollectBonusAction : public TimeJewelAction {
public:
    CollectBonusAction(GameField& gf, const std::vector<int>& cells, float time);

    BonusType bonusType = BonusType::None;
    std::vector<int> indexes;

private:
    /// The piece flies to the gathering cell over `time` seconds.
    void FlyToGathering(GameField& gf, Jewel& piece, float time) const;
};

/// A long bonus or booster effect, run by its own routine, which sets `isComplete` when it ends.
class BonusAction : public JewelAction {
public:
    using JewelAction::JewelAction;
    bool IsComplete() const override { return isComplete; }

    bool isComplete = false;
};

}  // namespace Match3
