#pragma once
// One piece on the board: the component on a piece's scene object. Its picture is the object's
// first child; effects may add further children, which Release removes. Pieces are pooled: the
// pool sends "Reset" when it hands one out, the board view places it on a cell, and the rules
// change its bonus, special and destroy marks while it is in play. A first tap on a bonus piece
// arms it (ActiveBomb); the arm drops by itself 1.6 s later unless a second tap fires it.

#include "engine/core/Component.h"
#include "match3/Match3Types.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

class Jewel : public tartlet::Component {
public:
    using BonusType = Match3::BonusType;
    /// Seconds an armed bonus piece waits for its second tap.
    static constexpr float kActiveBombSeconds = 1.6f;

    static void Describe(tartlet::Schema<Jewel>& schema);

    /// Makes a reused piece fresh; the pool sends it as the message "Reset".
    void Reset();
    /// Restores the picture: child 0 active at rest again, every other child destroyed.
    void Release();
    void ActiveBomb();
    void ResetActiveBomb() { isActiveBomb = false; }
    /// The picture object (child 0), or none.
    tartlet::Object* GetGraphics() const;

    bool isBonus() const { return bonusType != BonusType::None; }
    /// A kind that a tap fires by itself.
    bool isBonusBomb() const;

    static std::string BonusTypeToStr(BonusType kind);
    /// Any decimal integer is read as a kind (also one outside the named ones); other text is None.
    static BonusType StrToBonusType(std::string_view text);

    float force = 1;  // fall speed in board units a second; the landing check sets it back to 1
    int type = 0;
    BonusType bonusType = BonusType::None;
    glm::vec4 color{1, 1, 1, 1};  // tints the removal effect
    bool isSpecial = false;       // counted by the "t_special" goal
    bool isDestroy = false;       // being removed or gathered: must not be used again
    bool isActiveBomb = false;    // armed by a first tap
    // The run of falls in which the piece last went through a portal (-1: none): a piece that
    // comes back to a portal in the same run is going round a closed loop and stays.
    int portalRun = -1;

protected:
    void OnDisabled() override;
};
