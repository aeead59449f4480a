#pragma once
// One tutorial panel, shown and completed by the tutorial manager. Its close button (CloseStep)
// works from 1 s after each show, or from `lifeTime` when that is positive and shorter. Its texts
// may hold "{0}" for the player's name: each show formats the original text of every label, so a
// name with braces in it stays as typed and a second show changes nothing.

#include "core/panels/UIBasePanel.h"

#include <string>
#include <unordered_map>

namespace tartlet {

class Text;

class UITutorialStep : public UIBasePanel {
public:
    static void Describe(Schema<UITutorialStep>& schema);

    static constexpr float kCloseAfter = 1;  // seconds

    void CanClose() { canClose = true; }
    void CloseStep();

    float lifeTime = 0;
    bool canClose = false;

protected:
    template <typename T>
    static void DescribeStep(Schema<T>& schema) {
        schema.template Base<UITutorialStep>();
    }
    void OnShow() override;
    void FormatTexts();

private:
    std::unordered_map<const Text*, std::string> originals_;
};

}  // namespace tartlet
