#pragma once
// A label that shows one value of the player's integer store ("money", "life", "item_Bomb1") and
// follows it: it listens to the key's change event from its creation to its destruction, and shows
// the current value when it starts. The lives label and the level's booster counts derive from it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace tartlet {
class Text;
}

class UIPlayerDataText : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIPlayerDataText>& schema);

    /// The label's text; empty without a label, where a write does nothing.
    std::string text() const;
    void text(const std::string& value);
    /// Shows a value in the general number format (5, not 5.0).
    virtual void RefreshLabel(float value);

    /// When unset, the text label on this object, taken at creation.
    tartlet::Ref<tartlet::Text> label;
    /// The integer-store key shown.
    std::string dataName;

protected:
    void OnCreated() override;
    void OnStarted() override;
    /// A hook for the labels that derive from this one; the base does nothing.
    void OnEnabled() override {}
    void OnDestroyed() override;

private:
    tartlet::ListenerId listener_ = 0;
};
