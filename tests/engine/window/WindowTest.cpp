/*
 * Checks window sizing, quit requests from signals, and clipboard and text input state. Headless
 * windows cover what needs no display, while the sizing tests at the end open real ones through
 * SDL's offscreen driver. Signals and the driver variable belong to the whole process, so they
 * outlast a single window.
 */
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace tartlet;

namespace {

WindowOptions Headless() {
    WindowOptions options;
    options.headless = true;
    return options;
}

}  // namespace

TEST(Window, FitsTheDisplayHeightKeepingThePortraitShape) {
    struct Case {
        glm::ivec2 wanted;
        int maxHeight;
        glm::ivec2 expected;
    };
    // The second case scales the width by the same factor as the height: 540 * 768 / 960 = 432.
    const Case cases[] = {
        {{540, 960}, 1080, {540, 960}},  // fits as it is
        {{540, 960}, 768, {432, 768}},   // 9:16 kept
        {{540, 960}, 0, {540, 960}},     // the display did not say
    };
    for (const Case& c : cases) EXPECT_EQ(Window::FitHeight(c.wanted, c.maxHeight), c.expected) << c.maxHeight;
}

TEST(Window, TerminationSignalsBecomeAQuitRequestEvenHeadless) {
    {
        // The inner scope destroys this window before the next one is built, as in a restart.
        Window window(Headless());
        EXPECT_TRUE(window.Headless());
        EXPECT_EQ(window.NativeHandle(), nullptr);
        InputFrame frame;
        window.Poll(frame);
        EXPECT_FALSE(frame.quitRequested);
        // raise returns only after the handler has run, so the next Poll can already report it.
        // With the default action, the signal would end the test program.
        std::raise(SIGTERM);
        window.Poll(frame);
        EXPECT_TRUE(frame.quitRequested);
    }
    // A new window (a restarted app) starts without the old request.
    Window window(Headless());
    InputFrame frame;
    window.Poll(frame);
    EXPECT_FALSE(frame.quitRequested);
    std::raise(SIGINT);
    window.Poll(frame);
    EXPECT_TRUE(frame.quitRequested);
}

TEST(Window, HeadlessKeepsItsOwnClipboardAndTextInputState) {
    Window window(Headless());
    window.SetClipboardText("Ёжик");
    EXPECT_EQ(window.ClipboardText(), "Ёжик");
    EXPECT_FALSE(window.TextInputActive());
    window.StartTextInput();
    EXPECT_TRUE(window.TextInputActive());
    window.StopTextInput();
    EXPECT_FALSE(window.TextInputActive());
}

TEST(Window, OpensUnderTheOffscreenDriverAtTheAskedSize) {
    // The last argument of 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    // Fitting would shrink the window, as the next test shows.
    options.fitToDisplay = false;
    Window window(options);
    ASSERT_FALSE(window.Headless());
    EXPECT_EQ(window.Size(), glm::ivec2(540, 960));
    EXPECT_EQ(window.DrawableSize(), glm::ivec2(540, 960));
    InputFrame frame;
    window.Poll(frame);
    EXPECT_FALSE(frame.quitRequested);
    EXPECT_FALSE(window.Minimised());
}

TEST(Window, ShrinksTheDefaultSizeToTheDisplayKeepingThePortraitShape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window;  // the offscreen driver's display is shorter than 960
    const glm::ivec2 size = window.Size();
    EXPECT_LT(size.y, 960);
    // The tolerance allows for whole pixels: at a height of 768, one pixel of width shifts this
    // value by about 0.02.
    EXPECT_NEAR(size.x * 16.0 / size.y, 9.0, 0.05);
}
