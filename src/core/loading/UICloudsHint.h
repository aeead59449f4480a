#pragma once
// The line of a character shown on the closing clouds. Each refresh picks a fresh line of the
// character-line event `dialogEnvet`; the overlay refreshes it after each opening so that the
// next closing shows a new one.

#include "core/text/DialogEvent.h"
#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Text;

class UICloudsHint : public Component {
public:
    static void Describe(Schema<UICloudsHint>& schema);

    void RefreshText();

    DialogEvent dialogEnvet = DialogEvent::LoadHint;
    Ref<Text> text;

protected:
    void OnCreated() override;
};

}  // namespace tartlet
