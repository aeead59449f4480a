#pragma once
// What the window tells the engine each frame: pointer events in window pixels, the back key,
// text typed, wheel, and the app's pause and focus. The window (or the test driver, or the bot)
// fills an InputFrame; the engine hands it to the UI and world pointer systems at the start of the
// frame. Mouse and touch both arrive as the pointer; with multi-touch off only pointer 0 counts.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace tartlet {

enum class PointerPhase { Press, Move, Release, Cancel };

struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Press;
    glm::vec2 position{0};  // window pixels, origin top-left
};

struct InputFrame {
    std::vector<PointerEvent> pointer;
    bool backPressed = false;
    std::string textTyped;  // UTF-8
    bool backspace = false;
    bool paste = false;
    float wheel = 0;  // positive scrolls content down (wheel up)
    bool quitRequested = false;
    bool paused = false;   // minimised: the app pauses and stops drawing
    bool resumed = false;  // back from minimised
    bool focusLost = false;
    bool focusGained = false;

    void Clear() { *this = InputFrame{}; }
};

}  // namespace tartlet
