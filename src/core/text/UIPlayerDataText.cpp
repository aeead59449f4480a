/*
 * Ties a text label to one key of PlayerData. Creation finds the label and registers a listener,
 * start draws the first value, and both go through the virtual RefreshLabel, so a derived label's
 * own format applies to each.
 */
#include "core/text/UIPlayerDataText.h"

#include "core/stats/PlayerData.h"
#include "engine/core/Values.h"
#include "engine/ui/Text.h"

void UIPlayerDataText::Describe(tartlet::Schema<UIPlayerDataText>& schema) {
    schema.Field("label", &UIPlayerDataText::label);
    schema.Field("dataName", &UIPlayerDataText::dataName).Required();
}

std::string UIPlayerDataText::text() const {
    return label ? label->text() : std::string();
}

void UIPlayerDataText::text(const std::string& value) {
    if (label) label->text(value);
}

void UIPlayerDataText::RefreshLabel(float value) {
    text(tartlet::FloatText(value));
}

void UIPlayerDataText::OnCreated() {
    if (!label) label = object().GetComponent<tartlet::Text>();
    listener_ = Exp::PlayerData::Register(dataName, [this](float value) { RefreshLabel(value); }, this);
}

void UIPlayerDataText::OnStarted() {
    RefreshLabel(Exp::PlayerData::Get(dataName));
}

void UIPlayerDataText::OnDestroyed() {
    // The listener captured this, so it must go with the component. dataName must still be the key
    // used at registration.
    Exp::PlayerData::Unregister(dataName, listener_);
}

TARTLET_COMPONENT(UIPlayerDataText)
