/*
 * Draws the lives dial and keeps number labels in step with the player data. The dial reads the
 * save's next-life time every frame and turns it into a fill share and a pointer angle. A level
 * label listens to two sources: the player data while it is enabled, and the language from
 * creation to destruction. Both lead to RefreshLabel, which keeps the last value so that a
 * language change can redraw it without new data.
 */
#include "meta/lives/LivesTexts.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

constexpr double kMinuteMs = 60000;

std::optional<std::string> Term(Engine& engine, std::string_view term) {
    const Terms* terms = engine.Service<Terms>();
    return terms ? terms->Find(term) : std::nullopt;
}

}  // namespace

void UILifeTimer::Describe(Schema<UILifeTimer>& schema) {
    schema.Field("FillBackground", &UILifeTimer::FillBackground);
    schema.Field("Pointer", &UILifeTimer::Pointer);
    schema.Field("HourHandRight", &UILifeTimer::HourHandRight);
    schema.Field("targetRotation", &UILifeTimer::targetRotation);
}

// The share of the wait still to go: 300 seconds left of 1200 give 0.25. A wait of zero or less
// counts as full, which also avoids the division by zero.
float UILifeTimer::Fill(double secondsLeft, float maxSeconds) {
    if (maxSeconds <= 0) return 1;
    return std::clamp(static_cast<float>(secondsLeft / maxSeconds), 0.0f, 1.0f);
}

float UILifeTimer::Angle(double secondsLeft, bool hourHandRight) {
    // The seconds and milliseconds of the minute under way: two turns a minute.
    const double ms = std::max(0.0, secondsLeft * 1000.0);
    // Only the part within the current minute moves the pointer: 90 seconds left are 90000 ms, the
    // remainder is 30000, and f is 0.5, half of kTurnDegrees. The sign then sets the direction.
    const double within = std::fmod(ms, kMinuteMs);
    const float f = std::clamp(static_cast<float>(within / kMinuteMs), 0.0f, 1.0f);
    return (hourHandRight ? 1.0f : -1.0f) * kTurnDegrees * f;
}

void UILifeTimer::OnFrame() {
    if (!GameSave::inst) return;
    const DateTime next = GameSave::inst->timeNextLife;
    // These values stand when no timer runs: a full dial with the pointer at rest.
    float fill = 1, angle = 0;
    if (next != DateTime::MinValue()) {
        const double left = next.SecondsSince(engine().clock().Now());
        fill = Fill(left, maxSeconds);
        angle = Angle(left, HourHandRight);
    }
    if (FillBackground) FillBackground->fillAmount(fill);
    if (Pointer) Pointer->localEuler({0, 0, angle});
}

void UIShopPriseLocalization::Describe(Schema<UIShopPriseLocalization>& schema) {
    schema.Field("hours", &UIShopPriseLocalization::hours);
    schema.Field("count", &UIShopPriseLocalization::count);
}

void UIShopPriseLocalization::OnCreated() {
    text = object().GetComponent<Text>();
}

// The unit follows the number without a space, so any gap has to come from the translated term.
// With no term found, a count of 2 reads "2h" or "2m".
std::string UIShopPriseLocalization::Label() const {
    auto unit = Term(engine(), hours ? "ChatHours" : "ChatMin");
    return std::to_string(count) + (unit ? *unit : (hours ? "h" : "m"));
}

void UIShopPriseLocalization::OnStarted() {
    if (text) text->text(Label());
}

void UILevelText::Describe(Schema<UILevelText>& schema) {
    schema.Field("label", &UILevelText::label);
    schema.Field("dataName", &UILevelText::dataName);
}

std::string UILevelText::text() const {
    return label ? label->text() : std::string();
}

void UILevelText::text(const std::string& value) {
    if (label) label->text(value);
}

// The language listener is added here and not in OnEnabled, so a label that is switched off still
// follows a language change.
void UILevelText::OnCreated() {
    if (!label) label = object().GetComponent<Text>();
    if (Terms* terms = engine().Service<Terms>()) {
        languageListener_ = terms->languageChanged.Add([this] { RefreshLabel(value); }, this);
    }
}

// The listener reports only changes, so the starting value is fetched once here.
void UILevelText::OnStarted() {
    RefreshLabel(Exp::PlayerData::Get(dataName));
}

void UILevelText::OnEnabled() {
    dataListener_ = Exp::PlayerData::Register(dataName, [this](float changed) { RefreshLabel(changed); }, this);
}

// Pairs with OnEnabled. The handle is cleared so that a removed registration is not used again.
void UILevelText::OnDisabled() {
    Exp::PlayerData::Unregister(dataName, dataListener_);
    dataListener_ = 0;
}

void UILevelText::OnDestroyed() {
    if (Terms* terms = engine().Service<Terms>()) terms->languageChanged.Remove(languageListener_);
}

// The stored number counts from zero and the shown one from one: 0 reads "Level 1" when the term
// is missing.
void UILevelText::RefreshLabel(float shown) {
    value = shown;
    const std::string number = std::to_string(static_cast<int>(shown) + 1);
    auto term = Term(engine(), "LevelBtn");
    text(term ? *term + " " + number : "Level " + number);
}

}  // namespace tartlet

// Shows the plain number, without the level word or the added one: 4 reads "4", and a fraction is
// cut.
void UILifeTextBinding::RefreshLabel(float value) {
    text(std::to_string(static_cast<int>(value)));
}

// UILifeTextBinding lies outside the tartlet namespace, so its registration has no prefix.
TARTLET_COMPONENT_NAMED(tartlet::UILifeTimer, "UILifeTimer")
TARTLET_COMPONENT_NAMED(tartlet::UIShopPriseLocalization, "UIShopPriseLocalization")
TARTLET_COMPONENT_NAMED(tartlet::UILevelText, "UILevelText")
TARTLET_COMPONENT_NAMED(UILifeTextBinding, "UILifeTextBinding")
