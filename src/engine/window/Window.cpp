/*
 * Opens the SDL window, or stands in for one when headless, and turns SDL events into InputFrame
 * entries. Poll drains the event queue into System::Translate, which hands window, key and finger
 * events to their own methods. System holds the state that spans frames: held presses, the finger
 * numbering, and the minimised and text input flags. Its signal handlers are installed in both
 * modes, so a quit signal reaches the frame with or without a system window.
 */
#include "engine/window/Window.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tartlet {
namespace {

// In window units, as SDL expects; half the default 540x960 in each direction, so the same 9:16
// shape.
constexpr glm::ivec2 kMinimumSize{270, 480};

// Set by the signal handler, read by Poll: a handler may do nothing more than that.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) {
    quitSignalled = 1;
}

/// SIGTERM and SIGINT ask the game to quit; the handlers in place before are put back afterwards.
class QuitSignals {
public:
    // The flag is cleared before the handlers go in, so a signal caught for an earlier window does
    // not quit this one. Nothing clears it afterwards: once set, each Poll asks to quit.
    QuitSignals() {
        quitSignalled = 0;
        struct sigaction action{};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        // System calls interrupted by the signal are restarted where the system supports it,
        // instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, &oldTerm_);
        sigaction(SIGINT, &action, &oldInt_);
    }
    ~QuitSignals() {
        sigaction(SIGTERM, &oldTerm_, nullptr);
        sigaction(SIGINT, &oldInt_, nullptr);
    }
    // A copy would put the old handlers back a second time, possibly while the first object still
    // needs its own.
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    struct sigaction oldTerm_{};
    struct sigaction oldInt_{};
};

}  // namespace

// The destructor body closes the window before the members go, so the signal handlers stay
// installed until SDL's video is shut down.
struct Window::System {
    WindowOptions options;
    QuitSignals signals;
    SDL_Window* window = nullptr;
    bool minimised = false;
    bool textInput = false;
    // True between a reported mouse press and its release or cancel.
    bool mouseDown = false;
    bool landscape = false;
    std::string clipboard;                              // headless only
    std::vector<std::pair<SDL_FingerID, int>> fingers;  // finger → pointer id

    ~System() {
        // The window is null when headless, and also when the constructor failed; in that case the
        // constructor has already balanced its own SDL_InitSubSystem.
        if (!window) return;
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Scales by the ratio of pixels to window units: in a window 540 units and 1080 pixels wide, x
    // = 100 becomes 200. The max keeps a zero-sized window from dividing by zero.
    glm::vec2 ToPixels(float windowX, float windowY) const {
        int w = 1, h = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        return {windowX * pw / std::max(w, 1), windowY * ph / std::max(h, 1)};
    }

    // Returns the number already given to a finger, or with `create` hands out the lowest free one
    // from 1, as 0 is the mouse. With fingers 1 and 2 down, lifting 1 makes the next finger 1
    // again. An unknown finger without `create` gives -1.
    int PointerForFinger(SDL_FingerID finger, bool create) {
        for (auto& [id, pointer] : fingers) {
            if (id == finger) return pointer;
        }
        if (!create) return -1;
        int pointer = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [&](auto& entry) { return entry.second == pointer; })) {
            ++pointer;
        }
        fingers.emplace_back(finger, pointer);
        return pointer;
    }

    void ReleaseFinger(SDL_FingerID finger) {
        std::erase_if(fingers, [&](auto& entry) { return entry.first == finger; });
    }

    /// Presses that will never see their release (focus lost, minimised) end as cancelled.
    void CancelPresses(InputFrame& frame) {
        // The cancel carries an empty position, so readers should not use it as a place on screen.
        // Clearing the state below is what makes the late releases get ignored in Translate and
        // OnFinger.
        if (mouseDown) frame.pointer.push_back({0, PointerPhase::Cancel, {}});
        for (auto& entry : fingers) frame.pointer.push_back({entry.second, PointerPhase::Cancel, {}});
        mouseDown = false;
        fingers.clear();
    }

    void OnWindowEvent(const SDL_WindowEvent& event, InputFrame& frame);
    void OnKey(const SDL_KeyboardEvent& event, InputFrame& frame);
    void OnFinger(const SDL_TouchFingerEvent& event, InputFrame& frame);
    void Translate(const SDL_Event& event, InputFrame& frame);
};

// Multiplies before dividing, in whole numbers that round down: 540x960 with a limit of 800 gives
// 540 * 800 / 960 = 450, so 450x800. A zero or negative height on either side leaves the size as
// it is.
glm::ivec2 Window::FitHeight(glm::ivec2 wanted, int maxHeight) {
    if (wanted.y <= maxHeight || wanted.y <= 0 || maxHeight <= 0) return wanted;
    return {wanted.x * maxHeight / wanted.y, maxHeight};
}

// A headless window returns before any SDL call, so only the options and the signal handlers are
// set up.
Window::Window(const WindowOptions& options) : system_(std::make_unique<System>()) {
    system_->options = options;
    if (options.headless) return;

    // Our own handlers turn the signals into a quit; SDL's would race with them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touch arrives as fingers; the mouse events SDL makes up from them are dropped in Translate.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Asks X11 window managers not to turn off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(fmt::format("cannot start video: {}", SDL_GetError()));
    }

    glm::ivec2 size = options.size;
    SDL_Rect usable{};
    // If fitting is off or the query fails, usable.h stays 0, which also skips the border
    // correction further down.
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitHeight(size, usable.h);
    // Created hidden so that the size correction and the icon are in place before the window first
    // appears.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    system_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!system_->window) {
        // Copied before shutting down, since later SDL calls may overwrite the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(fmt::format("cannot open the window: {}", error));
    }
    SDL_SetWindowMinimumSize(system_->window, kMinimumSize.x, kMinimumSize.y);

    // The title bar counts against the display too, once the system tells how tall it is.
    int top = 0, left = 0, bottom = 0, right = 0;
    // Example: with 900 usable, 540x960 was first fitted to 506x900. A 30-unit title bar makes
    // 930, so it is fitted again to 870 and becomes 489x870.
    if (options.fitToDisplay && usable.h > 0 &&
        SDL_GetWindowBordersSize(system_->window, &top, &left, &bottom, &right) == 0 &&
        size.y + top + bottom > usable.h) {
        size = FitHeight(size, usable.h - top - bottom);
        SDL_SetWindowSize(system_->window, size.x, size.y);
        // Centred again because the first centring was worked out for the larger size.
        SDL_SetWindowPosition(system_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    // A missing or unreadable icon is only logged; the window opens without it.
    if (!options.iconPath.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconPath.c_str())) {
            SDL_SetWindowIcon(system_->window, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("no window icon {}: {}", options.iconPath, IMG_GetError());
        }
    }

    // SDL starts with text input on; the keyboard should only type into a focused input field.
    SDL_StopTextInput();
    SDL_ShowWindow(system_->window);
    glm::ivec2 pixels = DrawableSize();
    Log::Info("window {}x{} ({}x{} pixels) on {}", size.x, size.y, pixels.x, pixels.y, SDL_GetCurrentVideoDriver());
}

// Defaulted here, not in the header, because unique_ptr needs the complete System type to delete
// it.
Window::~Window() = default;

bool Window::Headless() const {
    return system_->window == nullptr;
}

// Headless, this and DrawableSize return the same options size, so one window unit is one pixel.
glm::ivec2 Window::Size() const {
    if (Headless()) return system_->options.size;
    glm::ivec2 size{0};
    SDL_GetWindowSize(system_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    if (Headless()) return system_->options.size;
    glm::ivec2 size{0};
    SDL_GetWindowSizeInPixels(system_->window, &size.x, &size.y);
    return size;
}

bool Window::Minimised() const {
    return system_->minimised;
}

// Tracks the requested orientation and returns early when it is unchanged, so a window the user
// has since reshaped is left alone by a repeated call.
void Window::Turn(bool landscape) {
    if (system_->landscape == landscape) return;
    system_->landscape = landscape;
    glm::ivec2& size = system_->options.size;
    // The stored size is what a headless window reports, so it turns too: 540x960 becomes 960x540
    // for landscape.
    if ((size.x > size.y) != landscape) std::swap(size.x, size.y);
    if (Headless()) return;
    glm::ivec2 now = Size();
    // The real window is tested on its own, since the user may have resized it; one that already
    // has the wanted shape keeps its size.
    if ((now.x > now.y) != landscape) SDL_SetWindowSize(system_->window, now.y, now.x);
    Log::Info("window turned {}", landscape ? "to landscape" : "upright");
}

bool Window::Landscape() const {
    return system_->landscape;
}

void Window::StartTextInput() {
    // The flag is kept even when headless, and Translate drops typed text while it is false.
    system_->textInput = true;
    if (!Headless()) SDL_StartTextInput();
}

void Window::StopTextInput() {
    system_->textInput = false;
    if (!Headless()) SDL_StopTextInput();
}

bool Window::TextInputActive() const {
    return system_->textInput;
}

std::string Window::ClipboardText() const {
    if (Headless()) return system_->clipboard;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocates the returned text, so it has to be released with SDL_free once copied.
    SDL_free(text);
    return result;
}

void Window::SetClipboardText(const std::string& text) {
    if (Headless()) {
        system_->clipboard = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

void* Window::NativeHandle() const {
    return system_->window;
}

// The signal flag is read before the headless return, which is how a run without a window still
// hears SIGTERM. The method only adds to the frame and never resets a field.
void Window::Poll(InputFrame& frame) {
    if (quitSignalled) frame.quitRequested = true;
    if (Headless()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) system_->Translate(event, frame);
}

void Window::System::Translate(const SDL_Event& event, InputFrame& frame) {
    switch (event.type) {
    case SDL_QUIT: frame.quitRequested = true; break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window, frame); break;
    case SDL_KEYDOWN: OnKey(event.key, frame); break;
    case SDL_TEXTINPUT:
        // Appended, as several text events can arrive within one frame.
        if (textInput) frame.textTyped += event.text.text;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button counts, and mouse events made up from touches are dropped so that a
        // tap is not reported twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (event.type == SDL_MOUSEBUTTONUP && !mouseDown) break;  // its press was cancelled
        mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        frame.pointer.push_back({0, mouseDown ? PointerPhase::Press : PointerPhase::Release,
                                 ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        // Moves are reported whether or not the button is down, so pointer 0 can also hover.
        frame.pointer.push_back(
            {0, PointerPhase::Move, ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // A flipped wheel reports reversed values, so negating them gives the same sign for both
        // settings. preciseY keeps the fractions that smooth scrolling produces.
        frame.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(event.tfinger, frame); break;
    case SDL_APP_DIDENTERBACKGROUND:
        // The `minimised` flag is shared with the window events, so if both kinds arrive for one
        // change, the pause or resume is reported once.
        if (!minimised) frame.paused = true;
        minimised = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        if (minimised) frame.resumed = true;
        minimised = false;
        break;
    default: break;
    }
}

void Window::System::OnWindowEvent(const SDL_WindowEvent& event, InputFrame& frame) {
    switch (event.event) {
    // Not HIDDEN and SHOWN: the window is shown once after creation, which is no resume.
    case SDL_WINDOWEVENT_MINIMIZED:
        // A repeated minimise event neither pauses again nor cancels again.
        if (!minimised) {
            frame.paused = true;
            CancelPresses(frame);
        }
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back straight to maximised, so that counts as a resume too;
    // maximising a visible window does not.
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimised) frame.resumed = true;
        minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: frame.focusGained = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        frame.focusLost = true;
        // With the focus elsewhere the release may never arrive, and a held press would stay
        // stuck.
        CancelPresses(frame);
        break;
    default: break;
    }
}

void Window::System::OnKey(const SDL_KeyboardEvent& event, InputFrame& frame) {
    const SDL_Keycode key = event.keysym.sym;
    const bool command = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Key repeats are ignored here, so holding Esc goes back one step. Backspace and paste below
    // do accept repeats, so holding them keeps acting, at most once a frame since each is a flag.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) frame.backPressed = true;
    if (key == SDLK_BACKSPACE) frame.backspace = true;
    // Takes Ctrl+V, Cmd+V through KMOD_GUI, and Shift+Insert.
    if ((key == SDLK_v && command) || (key == SDLK_INSERT && (event.keysym.mod & KMOD_SHIFT))) frame.paste = true;
}

void Window::System::OnFinger(const SDL_TouchFingerEvent& event, InputFrame& frame) {
    // Finger positions are fractions of the window.
    glm::ivec2 pixels{0};
    SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
    // For example, (0.5, 0.25) in a 1080x1920 drawable is pixel (540, 480), already in the units
    // ToPixels gives for the mouse.
    const glm::vec2 position{event.x * pixels.x, event.y * pixels.y};
    if (event.type == SDL_FINGERDOWN) {
        frame.pointer.push_back({PointerForFinger(event.fingerId, true), PointerPhase::Press, position});
        return;
    }
    // Looked up without creating, so a finger whose press was cancelled does not come back as a
    // new pointer when it moves or lifts.
    const int pointer = PointerForFinger(event.fingerId, false);
    if (pointer < 0) return;  // pressed before a cancel
    if (event.type == SDL_FINGERMOTION) {
        frame.pointer.push_back({pointer, PointerPhase::Move, position});
    } else {
        frame.pointer.push_back({pointer, PointerPhase::Release, position});
        // Freed only after the release is queued under its number; from here the next finger down
        // may take that number.
        ReleaseFinger(event.fingerId);
    }
}

}  // namespace tartlet
