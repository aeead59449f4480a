/*
 * Holds an editable line of text, filters what goes into it and shows it with a blinking caret.
 * Text set from code, typed or pasted passes through Accept, and Change then stores it, redraws
 * and, if asked, raises the callback. Focus starts an edit and blur ends it with onEndEdit; typing
 * is ignored in between unless the field is interactable. Editing happens at the end of the text
 * only.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/input/PointerSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string_view>

namespace tartlet {
namespace {

constexpr std::string_view kEmailSymbols = "!#$%&'*+/=?^_`{|}~-.@";

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Judges one character against the text kept so far. A minus is taken only in first place and a
// second point is dropped, so as a Decimal "1.2.3" becomes "1.23".
bool Allowed(char32_t c, const std::u32string& before, ContentType type) {
    if (c < 0x20 || c == 0x7F) return false;  // control characters, line breaks
    switch (type) {
    case ContentType::Standard: return true;
    case ContentType::Integer: return IsDigit(c) || (c == U'-' && before.empty());
    case ContentType::Decimal:
        return IsDigit(c) || (c == U'-' && before.empty()) || (c == U'.' && before.find(U'.') == std::u32string::npos);
    case ContentType::Email:
        if (c == U'@') return before.find(U'@') == std::u32string::npos;
        // The ASCII test must come first: std::isalnum is undefined for values outside unsigned
        // char, and the cast to char would cut larger code points down to unrelated characters.
        return c < 0x80 && (std::isalnum(static_cast<int>(c)) ||
                            kEmailSymbols.find(static_cast<char>(c)) != std::string_view::npos);
    }
    return false;
}

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t offset = 0; offset < text.size();) decoded.push_back(Utf8::Next(text, offset));
    return decoded;
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Base<Selectable>();
    schema.Field("text", &InputField::text_);
    schema.Field("characterLimit", &InputField::characterLimit_);
    schema.Field("contentType", &InputField::contentType_);
    schema.Field("textComponent", &InputField::textComponent_);
    schema.Field("placeholder", &InputField::placeholder_);
    schema.Field("caretColour", &InputField::caretColour_);
    schema.Field("caretBlinkRate", &InputField::caretBlinkRate_);
    schema.Field("onValueChanged", &InputField::onValueChanged);
    schema.Field("onEndEdit", &InputField::onEndEdit);
    schema.Operation("SetText", static_cast<void (InputField::*)(const std::string&)>(&InputField::text));
}
TARTLET_COMPONENT(InputField)

std::string InputField::Accept(const std::string& current, const std::string& typed, ContentType type, int limit) {
    std::u32string kept = Decode(current);
    for (char32_t c : Decode(typed)) {
        if (limit > 0 && kept.size() >= static_cast<std::size_t>(limit)) break;
        if (Allowed(c, kept, type)) kept.push_back(c);
    }
    std::string out;
    for (char32_t c : kept) Utf8::Append(out, c);
    return out;
}

void InputField::OnCreated() {
    Selectable::OnCreated();
    // The text loaded from data has not been filtered yet; it is cleaned up here without raising
    // onValueChanged.
    text_ = Accept("", text_, contentType_, characterLimit_);
    Show();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    if (focused_) {
        // When this field holds the focus, it is given up through the pointer system; otherwise
        // the edit is ended directly.
        if (auto* pointer = engine().Service<PointerSystem>(); pointer && pointer->focused() == this) {
            pointer->Focus(nullptr);
        } else {
            OnBlur();
        }
    }
}

void InputField::text(const std::string& value) {
    Change(Accept("", value, contentType_, characterLimit_), true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    Change(Accept("", value, contentType_, characterLimit_), false);
}

void InputField::characterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Setting the text again cuts it to the new limit, and listeners hear of it if anything was
    // lost.
    text(text_);
}

void InputField::Change(std::string value, bool notify) {
    if (value == text_) return;
    text_ = std::move(value);
    // Restarting the blink keeps the caret lit right after each change.
    blink_ = 0;
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::OnText(const std::string& typed, int backspaces, const std::string& pasted) {
    if (!focused_ || !IsInteractable()) return;
    std::string value = text_;
    // Backspaces apply to the old text before anything is added: "cat" with one backspace and "r"
    // typed becomes "car". The single Change below means one notification for the whole batch.
    for (int i = 0; i < backspaces; ++i) Utf8::PopBack(value);
    value = Accept(value, typed + pasted, contentType_, characterLimit_);
    Change(std::move(value), true);
}

void InputField::OnFocus() {
    focused_ = true;
    blink_ = 0;
    Show();
}

void InputField::OnBlur() {
    // A blur without an edit under way is ignored, so onEndEdit is raised once per edit.
    if (!focused_) return;
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (focused_) {
        // Uses unscaled time, so slowing or pausing the game clock does not affect the blink.
        blink_ += engine().time().unscaledDeltaTime;
        Show();
    }
}

void InputField::Show() {
    if (Text* shown = textComponent_.get()) {
        shown->text(text_);
        // The rate is in blinks per second: 2 gives a period of 0.5 with the caret lit for the
        // first 0.25. A rate of 0 or below gives a steady caret.
        const float period = caretBlinkRate_ > 0 ? 1 / caretBlinkRate_ : 0.0f;
        const bool lit = period <= 0 || std::fmod(blink_, period) < period / 2;
        shown->caret(focused_ && lit, caretColour_);
    }
    if (Object* hint = placeholder_.get()) hint->SetActive(text_.empty());
}

}  // namespace tartlet
