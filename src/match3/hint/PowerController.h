#pragma once
// The power meter beside the board: it fills with every matched colour piece (the statistic
// "t_matchElems"), and each time it is full it turns a random plain piece into a Super, with a
// flight of the Super icon from the meter to the cell. Levels below BottomLevelLimit (index 5)
// have no meter; level index 10 fills it with 50 pieces, every other with 100.
//
// It makes its Super when the board rests (a board-rest receiver of the rules engine), freezes
// for good once every goal is complete, and hears "EndGame" (off), "ResumeGame" (on again where
// the level has a meter) and "Reset" (from empty). The level screens read fill() and full().

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprites.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace tartlet {
class Animator;
class Image;
class Slider;
}  // namespace tartlet

namespace Match3 {

class Match3Logic;

class PowerController : public tartlet::Component {
public:
    static constexpr int kDefaultSize = 100;  // matched pieces per Super
    static constexpr int kSmallSize = 50;     // on the level of kSmallSizeLevel
    static constexpr int kSmallSizeLevel = 10;
    static constexpr float kFlightTime = 1.0f;  // seconds

    static void Describe(tartlet::Schema<PowerController>& schema);

    void Init();
    /// "t_matchElems" changed.
    void RefreshLabel(float value);
    /// The board rests: a pending Super starts its flight.
    void OnCompleteAllAction();

    void EndGame() { enabled(false); }
    void ResumeGame();
    void Reset();

    /// The level has a meter.
    bool hasMeter() const { return _hasMeter; }
    /// Pieces in the meter now, and how many fill it.
    int fill() const { return _fill; }
    int full() const { return countMax; }
    bool superPending() const { return canCreateBonus; }

    int BottomLevelLimit = 5;
    /// The meter's look, found by this name (the template board/level/PowerMeter) when the scene
    /// sets no widgets: its "Bar" slider, "Ball" image and "SuperIcon".
    std::string meterName = "PowerMeter";
    tartlet::Ref<tartlet::Object> _visualRoot;
    tartlet::Ref<tartlet::Slider> slider;
    int countMax = kDefaultSize;
    int last = 0;
    float curValue = 0;
    tartlet::Ref<Match3Logic> logic;
    std::vector<tartlet::SpriteRef> iconBalls;
    tartlet::Ref<tartlet::Object> superIcon;
    tartlet::Ref<tartlet::Animator> ballAnimator;
    tartlet::Ref<tartlet::Image> ballImage;
    bool canCreateBonus = false;
    bool isReqComplite = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void StartUp();
    void FindLook();
    tartlet::Routine CreateBonus();
    static bool IsPlainColour(const Match3Logic& logic, int itr);

    tartlet::ListenerId _listener = 0;
    bool _hasMeter = true;
    int _fill = 0;
};

}  // namespace Match3
