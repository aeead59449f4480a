#pragma once
// The lines the game's characters say, by occasion: the hint on the loading clouds, the speech
// bubbles of the map's character and the pet, the cheers on the board. Each line is a term key;
// the scene data lists the keys of each occasion (templates/core/DialogMan.yaml), and GetText
// picks one at random, translated, with the player's name in place of {0}.
//
// The first manager created is the one in use (inst); a destroyed one counts as none, so the next
// scene's manager takes over.

#include "core/text/DialogEvent.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

class DialogMan : public tartlet::Component {
public:
    /// The lines of one occasion; an occasion has at most one entry.
    struct TextData {
        std::string name;  // a label for designers
        DialogEvent eventID = DialogEvent::OtherDialogAnimal;
        std::vector<std::string> list;  // term keys

        static void Describe(tartlet::Schema<TextData>& schema);
    };

    static void Describe(tartlet::Schema<DialogMan>& schema);

    static DialogMan* inst() { return inst_.get(); }

    /// The line keys of the occasion, or an empty list.
    const std::vector<std::string>& GetTextList(DialogEvent de) const;
    /// A random line of the occasion, translated (the key itself without a translation), with the
    /// player's name as {0}; the occasion's name ("Rate") when it has no lines.
    std::string GetText(DialogEvent de);

    std::vector<TextData> textData;

protected:
    void OnCreated() override;

private:
    static std::string PlayerName();

    static inline tartlet::Ref<DialogMan> inst_;
    static inline const std::vector<std::string> listHelper_;

    std::map<DialogEvent, std::vector<std::string>> dicEvents_;
};
