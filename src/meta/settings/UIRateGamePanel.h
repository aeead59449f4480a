#pragma once
// The three one-shot prompts around rating: the rate prompt (the level chest asks for it after a
// claim until the player has rated), the follow-up that sends the player to the store, and a text
// entry. Each takes one button press per showing, since a second tap can land during the hide clip.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class InputField;

class UIRateGamePanel : public UIBasePanel {
public:
    static void Describe(Schema<UIRateGamePanel>& schema);
    /// The rating last accepted; 0 until one is.
    static inline int rate = 0;

    /// Shows the prompt unless the player has rated.
    void EnableIfPossible();
    void AcceptClicked(int stars);
    void DeclineClicked();

protected:
    void OnShow() override;

private:
    bool _pressed = false;
};

class UIGoToShopPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGoToShopPanel>& schema);
    void AcceptClicked();
    void DeclineClicked();
    void OpenURL();

    std::string AndroidStoreLink;
    std::string IosStoreLink;  // kept for the data; nothing opens it

protected:
    void OnShow() override { _pressed = false; }

private:
    bool _pressed = false;
};

/// A text entry whose text is not used: either button closes it once per showing.
class UIWriteDescriptionPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIWriteDescriptionPanel>& schema);
    void AcceptClicked() { Close(); }
    void DeclineClicked() { Close(); }

    Ref<InputField> inputField;

protected:
    void OnShow() override { _pressed = false; }

private:
    void Close();
    bool _pressed = false;
};

}  // namespace tartlet
