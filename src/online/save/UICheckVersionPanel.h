#pragma once
// The conflict prompt: this device's save beside the server copy (level, coins, premium currency
// and the date of each save), with one button to take the server copy and one to keep this one.
// ParseMenager runs Show(copy) and waits for the answer; the panel has no time limit and no back
// key (the player must choose). Level numbers show as stored level + 1 on both sides.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Text;

/// The four values of a save that the prompt shows, and its date text.
struct SaveCopy {
    std::string uniqueID;
    int currentLevel = 0;
    int money = 0;
    int prem = 0;
    std::string saveDate;

    /// Reads a save blob; nullopt for text that is no JSON object.
    static std::optional<SaveCopy> FromText(const std::string& text);
};

class UICheckVersionPanel : public UIBasePanel {
public:
    static void Describe(Schema<UICheckVersionPanel>& schema);

    static inline Ref<UICheckVersionPanel> inst;

    using UIBasePanel::Show;
    /// Fills the values, shows the prompt and ends 1 s after the answer.
    Routine Show(SaveCopy server);
    /// Answer: take the server copy.
    void GetData();
    /// Answer: keep this device's copy.
    void NoGetData();

    Ref<Text> ServelLevel, MyLevel, ServerStars, MyStars, ServerCrown, MyCrown, ServerDate, YouDate;
    bool isAnswer = false;
    bool isLocal = true;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Answer(bool local);
};

}  // namespace tartlet
