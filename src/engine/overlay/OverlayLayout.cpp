// The overlay's controls, at a place and in a column.
#include "engine/overlay/Overlay.h"

#include <algorithm>

namespace tartlet {
namespace {

// Where rows go when code draws them without opening an area.
constexpr float kDefaultAreaX = 8, kDefaultAreaY = 8, kDefaultAreaWidth = 240;
constexpr float kKnobWidth = 8;

}  // namespace

bool Overlay::Button(float x, float y, float w, float h, std::string_view label) {
    const Box box{x, y, w, h};
    Control(box);
    // pressAt_ keeps the last press even after it ended, so it only means something together with
    // down_ or released_. A click needs press and release inside the box; sliding off and back on
    // before letting go still clicks.
    const bool startedHere = box.Holds(pressAt_);
    const bool clicked = released_ && startedHere && box.Holds(releaseAt_);
    const bool held = down_ && startedHere && box.Holds(at_);
    Rect(x, y, w, h, held ? kPressedColour : box.Holds(at_) ? kHotColour : kControlColour);
    Frame(x, y, w, h, kTextColour);
    const glm::vec2 text = MeasureText(label);
    Text(x + (w - text.x) / 2, y + (h - text.y) / 2, label);
    return clicked;
}

float Overlay::Slider(float x, float y, float w, float h, float value, float min, float max) {
    const Box box{x, y, w, h};
    Control(box);
    // A drag released in this frame still ends where it was let go.
    if ((down_ || released_) && box.Holds(pressAt_) && w > 0) {
        // Only the press has to be in the box, so a drag goes on when the pointer leaves it. With
        // x 100, w 200 and a range of 0 to 10, a pointer at 150 gives 2.5.
        const float pointer = down_ ? at_.x : releaseAt_.x;
        value = min + std::clamp((pointer - x) / w, 0.0f, 1.0f) * (max - min);
    }
    // Equal limits would divide by zero. A value outside the range moves the knob to the end but
    // is returned unchanged.
    const float fraction = max != min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0;
    Rect(x, y + h / 3, w, h / 3, kControlColour);
    Rect(x, y + h / 3, w * fraction, h / 3, kHotColour);
    Rect(x + w * fraction - kKnobWidth / 2, y, kKnobWidth, h, kTextColour);
    return value;
}

bool Overlay::TextField(float x, float y, float w, float h, std::string& text) {
    const Box box{x, y, w, h};
    Control(box);
    if (pressed_ && box.Holds(pressAt_)) focus_ = box;
    // A field is known only by its rectangle, so one that moves or changes size loses the focus.
    const bool focused = focus_ == box;
    bool changed = false;
    if (focused) {
        // Backspaces are applied before the typed text, whatever order they came in within the
        // frame.
        for (int i = 0; i < backspaces_ && !text.empty(); ++i) {
            // One character: continuation bytes of UTF-8 are 10xxxxxx.
            while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            // Takes the first byte of the character: for a two-byte letter the loop removed one
            // byte and this removes the other.
            text.pop_back();
            changed = true;
        }
        if (!typed_.empty()) {
            text += typed_;
            changed = true;
        }
        typed_.clear();  // one field takes the keys
        backspaces_ = 0;
    }
    Rect(x, y, w, h, focused ? kHotColour : kControlColour);
    Frame(x, y, w, h, kTextColour);
    const glm::vec2 size = MeasureText(text);
    // Empty text measures zero high; using at least the text size keeps the caret in place. In a
    // 24 point row it starts 5 points down.
    const float textY = y + (h - std::max(size.y, kTextSize)) / 2;
    Text(x + kPadding, textY, text);
    if (focused) Rect(x + kPadding + size.x + 1, textY, 1, kTextSize, kTextColour);  // the caret
    return changed;
}

void Overlay::BeginArea(float x, float y, float width) {
    inArea_ = true;
    areaX_ = x;
    areaWidth_ = width;
    cursorY_ = y;
    // Groups still open from an earlier area are dropped without a frame.
    groupTops_.clear();
}

void Overlay::EndArea() {
    while (!groupTops_.empty()) EndGroup();
    inArea_ = false;
}

OverlayRect Overlay::Row(float height) {
    if (!inArea_) BeginArea(kDefaultAreaX, kDefaultAreaY, kDefaultAreaWidth);
    const Box row{areaX_, cursorY_, areaWidth_, height};
    // Default rows are 24 high and so start 28 points apart.
    cursorY_ += height + kPadding;
    return row;
}

void Overlay::BeginGroup() {
    if (!inArea_) BeginArea(kDefaultAreaX, kDefaultAreaY, kDefaultAreaWidth);
    groupTops_.push_back(cursorY_);
    // Rows inside the group are inset on the left, right and top; EndGroup undoes the change in
    // width.
    cursorY_ += kPadding;
    areaX_ += kPadding;
    areaWidth_ -= 2 * kPadding;
}

void Overlay::EndGroup() {
    if (groupTops_.empty()) return;
    const float top = groupTops_.back();
    groupTops_.pop_back();
    areaX_ -= kPadding;
    areaWidth_ += 2 * kPadding;
    // The padding after the last row serves as the bottom inset. A group begun at 100 with one 24
    // point row has the row at 104 to 128 and the frame at 100 to 132; the next row starts at 136.
    Frame(areaX_, top, areaWidth_, cursorY_ - top, kTextColour);
    cursorY_ += kPadding;
}

void Overlay::Label(std::string_view text, Colour colour) {
    const Box row = Row(kTextSize + 2 * kPadding);
    Rect(row.x, row.y, row.w, row.h, kPanelColour);
    Text(row.x + kPadding, row.y + kPadding, text, colour);
}

bool Overlay::Button(std::string_view label) {
    const Box row = Row(kRowHeight);
    return Button(row.x, row.y, row.w, row.h, label);
}

int Overlay::Buttons(std::initializer_list<std::string_view> labels) {
    const Box row = Row(kRowHeight);
    const auto count = static_cast<float>(labels.size());
    // Avoids dividing by zero; the empty row still takes up its height.
    if (labels.size() == 0) return -1;
    // Three buttons in 240 points are (240 - 8) / 3, about 77.3 wide.
    const float width = (row.w - (count - 1) * kPadding) / count;
    int pressed = -1, index = 0;
    for (std::string_view label : labels) {
        // The loop goes on after a hit, since the remaining buttons still have to be drawn.
        if (Button(row.x + static_cast<float>(index) * (width + kPadding), row.y, width, row.h, label)) pressed = index;
        ++index;
    }
    return pressed;
}

float Overlay::Slider(float value, float min, float max) {
    const Box row = Row(kRowHeight);
    return Slider(row.x, row.y, row.w, row.h, value, min, max);
}

bool Overlay::TextField(std::string& text) {
    const Box row = Row(kRowHeight);
    return TextField(row.x, row.y, row.w, row.h, text);
}

void Overlay::Space(float height) {
    if (!inArea_) BeginArea(kDefaultAreaX, kDefaultAreaY, kDefaultAreaWidth);
    // Adds exactly this height, without the padding that Row adds.
    cursorY_ += height;
}

}  // namespace tartlet
