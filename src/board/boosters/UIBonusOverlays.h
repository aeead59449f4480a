#pragma once
// The overlays that play over the board in the level's UI while the rules apply a booster: a
// picture over the single cell (UIBonusDelFx), a piping bag along a row and a column
// (UIBonusLineFx), a mitten pushing one piece into the other (UIBonusSwapFx), and a twist over a
// piece (UIBonusTwistFx, which nothing in the game calls). Each is one component with a static
// `inst`, placed in the level scene; it publishes itself and hides its own object when it is
// created, and its animation ends with the event OnComplete, which hides it again. The rules'
// booster actions reach the first three through the BoosterOverlays hooks, which the overlays set
// while they exist; the swap booster waits for its overlay's OnComplete.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <glm/vec3.hpp>

#include <functional>

class Jewel;

namespace tartlet {
class Animator;
class Image;
class Rect;
}  // namespace tartlet

/// The sprite of a piece's picture, or none.
tartlet::SpriteRef PieceSprite(const Jewel* piece);

class UIBonusDelFx : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIBonusDelFx>& schema);
    static inline tartlet::Ref<UIBonusDelFx> inst;

    /// Over the cell at `position` (world), with the piece's picture or the default one.
    void Show(glm::vec3 position, tartlet::SpriteRef sprite);
    void OnComplete();

    tartlet::Ref<tartlet::Image> jewelImage;
    tartlet::SpriteRef defaultSprite;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

class UIBonusLineFx : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIBonusLineFx>& schema);
    static inline tartlet::Ref<UIBonusLineFx> inst;

    /// The bag runs along the row from posHor and down the column from posVert (world points).
    void Show(glm::vec3 posHor, glm::vec3 posVert);
    void OnComplete();

    tartlet::Ref<tartlet::Object> verticalPos;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    tartlet::Ref<tartlet::Rect> transform;
    tartlet::Ref<tartlet::Animator> animator;  // taken on creation: a hidden overlay never starts
};

class UIBonusSwapFx : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIBonusSwapFx>& schema);
    static inline tartlet::Ref<UIBonusSwapFx> inst;

    void Show(glm::vec3 pos1, glm::vec3 pos2, tartlet::SpriteRef sprite1, tartlet::SpriteRef sprite2,
              std::function<void()> onComplete);
    void OnComplete();
    /// The mitten's state for a push from pos1 to pos2 (world y grows upwards).
    static const char* Direction(glm::vec3 pos1, glm::vec3 pos2);

    tartlet::Ref<tartlet::Image> icon1;
    tartlet::Ref<tartlet::Image> icon2;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::function<void()> OnCompleteEvent;
};

class UIBonusTwistFx : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIBonusTwistFx>& schema);
    static inline tartlet::Ref<UIBonusTwistFx> inst;

    void Show(glm::vec3 position, std::function<void()> onComplete, tartlet::SpriteRef sprite);
    void OnComplete();

    tartlet::Ref<tartlet::Image> jewelImage;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::function<void()> OnCompleteEvent;
};
