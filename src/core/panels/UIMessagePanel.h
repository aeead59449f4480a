#pragma once
// Two small panels. UIMessagePanel shows a message in front of the current panel, which comes
// back when the message is closed. UIPopupPanel is a plain panel with no behaviour of its own,
// for pop-ups that need only show and hide.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Text;

class UIMessagePanel : public UIBasePanel {
public:
    static void Describe(Schema<UIMessagePanel>& schema);

    void ShowMessage(const std::string& textMessage);

    Ref<Text> message;
};

class UIPopupPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIPopupPanel>& schema) { DescribeBase(schema); }
};

}  // namespace tartlet
