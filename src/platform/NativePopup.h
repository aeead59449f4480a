#pragma once
// A two-button question asked outside the game's own panels (a system dialog on platforms that
// have one): a title, a text and two button labels, and a callback told which button was pressed.
// The game's drawn version comes with the UI kit; HeadlessPopup answers through a test hook.

#include <functional>
#include <string>

namespace tartlet {

enum class PopupButton { First, Second };

struct PopupRequest {
    std::string title;
    std::string text;
    std::string firstButton;
    std::string secondButton;
};

class NativePopup {
public:
    using Answer = std::function<void(PopupButton)>;

    virtual ~NativePopup() = default;
    /// Shows the question; `answer` runs once, later, with the button pressed.
    virtual void Show(PopupRequest request, Answer answer) = 0;
};

}  // namespace tartlet
