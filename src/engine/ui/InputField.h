#pragma once
// A line of text the player types: a press gives it the focus (and asks the window for text
// input, the on-screen keyboard), typed text and paste go in at the end, backspace takes the
// last character off, and a press elsewhere ends the edit (`onEndEdit`). `characterLimit`
// counts characters, not bytes, so five Cyrillic letters fill a limit of five. The content type
// filters what may be typed: any text on one line, whole numbers, decimal numbers, or the
// characters of an e-mail address. `onValueChanged` hears every change, also from code.
//
// The text shows in `textComponent`, with a blinking caret while focused; `placeholder` shows
// while the text is empty.

#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace tartlet {

class Text;

enum class ContentType { Standard, Integer, Decimal, Email };

class InputField : public Selectable, public ITextTarget {
public:
    static void Describe(Schema<InputField>& schema);

    Callback<std::string> onValueChanged;
    Callback<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    /// Keeps what the content type and the limit allow; raises onValueChanged on a change.
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    int characterLimit() const { return characterLimit_; }
    void characterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void contentType(ContentType type) { contentType_ = type; }
    bool isFocused() const { return focused_; }

    /// What `typed` adds to `current` under a content type and a limit (0: none).
    static std::string Accept(const std::string& current, const std::string& typed, ContentType type, int limit);

    bool AcceptsFocus() const override { return IsInteractable(); }
    void OnFocus() override;
    void OnBlur() override;
    void OnText(const std::string& typed, int backspaces, const std::string& pasted) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Change(std::string value, bool notify);
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Object> placeholder_;
    Colour caretColour_ = Colour::Rgb(0x5a3a22);
    float caretBlinkRate_ = 0.85f;  // blinks a second

    bool focused_ = false;
    float blink_ = 0;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::ContentType, "Standard", "Integer", "Decimal", "Email");
