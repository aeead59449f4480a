#pragma once
// The game's one window, and where input comes from. The app creates it first, makes a Renderer
// over it, and calls Poll at the start of every frame; Poll turns the system's events into the
// frame's InputFrame: the mouse is pointer 0, touch fingers are pointers 1 and up, positions in
// drawable pixels (what the renderer draws in, which differs from window units on high-DPI
// screens); Esc and the system back key are the back key; minimising pauses.
//
// A headless window has no system window at all: the bot and the tests run the whole game with
// it, and the test driver writes its input straight into the InputFrame. Even then, SIGTERM and
// SIGINT become a quit request, so the game saves and exits properly however it is stopped.

#include "engine/Input.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace tartlet {

struct WindowOptions {
    std::string title = "Tartlet";
    std::string iconPath;       // a PNG; empty for none
    glm::ivec2 size{540, 960};  // window units; portrait 9:16 by default
    bool fitToDisplay = true;   // shrink, keeping the aspect, to fit the display's usable height
    bool headless = false;      // no system window (bot, tests)
};

class Window {
public:
    /// Throws std::runtime_error when a system window cannot be made.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Headless() const;
    /// Adds what happened since the last call to `frame` (which the caller clears each frame).
    void Poll(InputFrame& frame);

    /// Window units (what the system calls the window's size).
    glm::ivec2 Size() const;
    /// Pixels, which is what the renderer draws into.
    glm::ivec2 DrawableSize() const;
    bool Minimised() const;

    /// Turns the window on its side (the level editor works in landscape) or back upright: a
    /// window whose shape differs swaps its width and height. The renderer's fixed-size frame
    /// and a headless app's screen follow `Landscape()` from the next frame on.
    void Turn(bool landscape);
    bool Landscape() const;

    /// The on-screen keyboard and IME, for input fields.
    void StartTextInput();
    void StopTextInput();
    bool TextInputActive() const;

    /// The system clipboard; a headless window keeps its own so that paste can be tested.
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

    /// The system window for the renderer (an SDL_Window), or null when headless.
    void* NativeHandle() const;

    /// The largest size of `wanted`'s aspect no taller than `maxHeight` (unchanged if it fits).
    static glm::ivec2 FitHeight(glm::ivec2 wanted, int maxHeight);

private:
    struct System;
    std::unique_ptr<System> system_;
};

}  // namespace tartlet
