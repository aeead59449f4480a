// Typing into an input field: limits count characters, filters keep what the content allows,
// and focus comes with a press and goes with a press elsewhere.
#include "Journal.h"
#include "UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace tartlet::testing {
namespace {

class Typing : public UiTest {
protected:
    // The keyboard hook writes into the same journal as the Ear, so one list shows the order of
    // keyboard requests, pointer calls and text events.
    Typing() {
        journal.clear();
        pointer.textInput = [](bool on) { journal.push_back(on ? "keyboard on" : "keyboard off"); };
        // The member is read at the time of each paste, so a test can change the clipboard between
        // steps.
        pointer.clipboard = [this] { return clipboard; };
    }
    // Runs one frame of keyboard input without any pointer events. The field must already have
    // focus from an earlier Tap, or the input is ignored.
    void Type(const std::string& text, bool backspace = false, bool paste = false) {
        InputFrame input;
        input.textTyped = text;
        input.backspace = backspace;
        input.paste = paste;
        Step(input);
    }
    InputField& Field() { return *Find("Canvas/Name")->GetComponent<InputField>(); }

    std::string clipboard;
    using Lines = std::vector<std::string>;
};

TEST_F(Typing, TheLimitCountsCharactersNotBytes) {
    LoadUi(R"(      - name: Name
        Rect: {size: [600, 100]}
        Image: {}
        InputField: {characterLimit: 5, textComponent: Label, placeholder: Hint, onValueChanged: Ear.Words,
                     onEndEdit: Ear.Words}
        Ear: {}
        children:
          - {name: Label, Rect: {size: [580, 80]}, Text: {}}
          - {name: Hint, Rect: {size: [580, 80]}, Text: {text: Your name}}
)");
    EXPECT_TRUE(Find("Canvas/Name/Hint")->activeSelf());
    Type("Привет");  // no focus yet: nothing
    EXPECT_EQ(Field().text(), "");

    Tap({270, 480});
    // Ten characters typed, five kept. Those five take ten bytes, so a limit counted in bytes
    // would cut inside the third letter.
    Type("Привет мир");
    EXPECT_EQ(Field().text(), "Приве");
    EXPECT_EQ(Find("Canvas/Name/Label")->GetComponent<Text>()->text(), "Приве");
    EXPECT_FALSE(Find("Canvas/Name/Hint")->activeSelf());
    // Backspace takes off a whole two-byte letter, which leaves room for one more under the limit.
    Type("", true);
    EXPECT_EQ(Field().text(), "Прив");
    clipboard = "ёжик";
    // Four of the five characters are in use, so only the first letter of the pasted word fits.
    Type("", false, true);
    EXPECT_EQ(Field().text(), "Привё");
    Tap({20, 20});  // elsewhere: the edit ends
    // The keyboard comes on before the click is heard, so focus is taken on the press. At the end
    // onEndEdit repeats the final text, after the pointer has left and before the keyboard goes
    // off.
    EXPECT_EQ(journal, (Lines{"Name enter", "keyboard on", "Name click", "Name 'Приве'", "Name 'Прив'", "Name 'Привё'",
                              "Name exit", "Name 'Привё'", "keyboard off"}));
    journal.clear();
    Type("x");
    EXPECT_EQ(Field().text(), "Привё");

    // Code is held to the same limit, and raises the event when the text changes.
    Field().text("Ёлки-палки");
    // The first assignment was already cut to these five characters, so this one changes nothing
    // and the journal holds a single line.
    Field().text("Ёлки-");
    EXPECT_EQ(journal, (Lines{"Name 'Ёлки-'"}));
}

TEST_F(Typing, TheContentTypeFiltersWhatIsTyped) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    // An integer keeps a minus only at the front and a decimal only its first point. The email row
    // loses the space, the second @ and the Cyrillic letters.
    for (const Case& row : {Case{ContentType::Standard, "a\tb\nc 1", "abc 1"},
                            Case{ContentType::Integer, "-12a-3", "-123"}, Case{ContentType::Decimal, "1.5.2-", "1.52"},
                            Case{ContentType::Email, "me @mail@пример.com", "me@mail.com"}}) {
        // A limit of 0 means no limit.
        EXPECT_EQ(InputField::Accept("", row.typed, row.type, 0), row.kept) << row.typed;
    }
    // The limit covers the text already there: two characters of four are taken, so two of the
    // three typed are added. The result is the whole text, not just the new part.
    EXPECT_EQ(InputField::Accept("12", "345", ContentType::Integer, 4), "1234");
}

}  // namespace
}  // namespace tartlet::testing
