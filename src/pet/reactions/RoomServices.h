#pragma once
// The room's scene services that reactions drive: the cinematic bars that slide in and out, the
// "some time later" caption typed a letter at a time, and the tooltip over an object. Each is a
// component of the room that publishes itself (a later one replaces an earlier one). While the
// bars are in and while the caption plays, InputBlocker counts a block.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Animator;
class Text;

class CinematicManager : public Component {
public:
    static void Describe(Schema<CinematicManager>& schema);
    static inline Ref<CinematicManager> I;

    void Enable();
    void Disable();
    /// Changes only once the clip of the switch has played.
    bool IsEnabled = false;

protected:
    void OnCreated() override;

private:
    Routine Switch(bool state);
    Ref<Animator> animation_;
};

class TimePassedManager : public Component {
public:
    static void Describe(Schema<TimePassedManager>& schema);
    static inline Ref<TimePassedManager> I;
    static constexpr float kLetterSeconds = 0.05f;
    static constexpr const char* kFallback = "A few moments later";

    void PlayEffect(std::string key);
    Ref<Text> TextArea;
    bool IsPlaying = false;

protected:
    void OnCreated() override;

private:
    Routine Effect(std::string key);
    Ref<Animator> animation_;
};

class TooltipManager : public Component {
public:
    static void Describe(Schema<TooltipManager>& schema);
    static inline Ref<TooltipManager> inst;

    /// Shows the text (translated when it names a term) over the target's position for `timeShow`
    /// seconds; nothing without a tooltip.
    void ShowTooltip(const std::string& text, Object* target, float timeShow);

    Ref<Object> UITooltip;  // the bubble; its Text child shows the text
    Ref<Text> label;

protected:
    void OnCreated() override { inst = this; }

private:
    Routine Hold(float seconds);
    RoutineHandle holding_;
};

}  // namespace tartlet
