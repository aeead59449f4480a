/*
 * Puts the server's copy of a save beside the one on this device and holds the caller until a
 * button picks between them. SaveCopy::FromText turns a JSON blob into the values to show; Show
 * writes both sides into the labels, resets the answer flags and suspends. Both buttons go through
 * Answer, whose flag ends that wait. The choice is then read from the flags: isAnswer tells
 * whether there was an answer, isLocal which copy won.
 */
#include "online/save/UICheckVersionPanel.h"

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/DateTime.h"
#include "engine/data/Readers.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace tartlet {

namespace {

constexpr float kAfterAnswerSeconds = 1;
constexpr const char* kDatePattern = "MM/dd/yyyy HH:mm";

/// A number member truncated to an integer: 12.9 reads as 12; missing or no number reads as 0.
int WholeMember(const nlohmann::json& blob, const char* key) {
    const auto found = blob.find(key);
    if (found == blob.end() || !found->is_number()) return 0;
    const double value = found->get<double>();
    // std::clamp would hand a NaN straight through, and casting one to int is undefined, so it is
    // sorted out before the clamp.
    if (!std::isfinite(value)) return 0;
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    // The clamp is done in double, before the cast, because converting an out-of-range double to
    // int is undefined. A stored 3000000000 therefore reads as 2147483647.
    return static_cast<int>(std::trunc(std::clamp(value, kLow, kHigh)));
}

std::string TextMember(const nlohmann::json& blob, const char* key) {
    const auto found = blob.find(key);
    return found != blob.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void SetText(const Ref<Text>& label, const std::string& text) {
    // A label that the scene does not bind is skipped, so the rest of the panel still fills in.
    if (label) label->text(text);
}

/// Only a readable date is shown; otherwise the label keeps its scene text.
void SetDate(const Ref<Text>& label, const std::string& text) {
    if (!label || text.empty()) return;
    if (auto date = DateTime::Parse(text)) label->text(date->ToText(kDatePattern));
}

}  // namespace

std::optional<SaveCopy> SaveCopy::FromText(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so the one test below covers broken JSON as well as arrays, numbers and null.
    const auto blob = nlohmann::json::parse(text, nullptr, false);
    if (!blob.is_object()) return std::nullopt;
    // Missing members are no failure: "{}" yields a copy with zeros and empty texts, not nullopt.
    SaveCopy copy;
    copy.uniqueID = TextMember(blob, "uniqueID");
    copy.currentLevel = WholeMember(blob, "f_currentLevel");
    copy.money = WholeMember(blob, "f_money");
    copy.prem = WholeMember(blob, "f_prem");
    copy.saveDate = TextMember(blob, "saveDate");
    return copy;
}

void UICheckVersionPanel::Describe(Schema<UICheckVersionPanel>& schema) {
    DescribeBase(schema);
    schema.Field("ServelLevel", &UICheckVersionPanel::ServelLevel);
    schema.Field("MyLevel", &UICheckVersionPanel::MyLevel);
    schema.Field("ServerStars", &UICheckVersionPanel::ServerStars);
    schema.Field("MyStars", &UICheckVersionPanel::MyStars);
    schema.Field("ServerCrown", &UICheckVersionPanel::ServerCrown);
    schema.Field("MyCrown", &UICheckVersionPanel::MyCrown);
    schema.Field("ServerDate", &UICheckVersionPanel::ServerDate);
    schema.Field("YouDate", &UICheckVersionPanel::YouDate);
    schema.Operation("GetData", &UICheckVersionPanel::GetData);
    schema.Operation("NoGetData", &UICheckVersionPanel::NoGetData);
}

void UICheckVersionPanel::OnCreated() {
    UIBasePanel::OnCreated();
    inst = this;
    object().SetActive(false);  // published, then hidden until a conflict asks
}

void UICheckVersionPanel::OnDestroyed() {
    // OnCreated overwrites inst, so a newer panel may already be published when this one goes;
    // clearing without the test would unpublish that one.
    if (inst == this) inst = nullptr;
    UIBasePanel::OnDestroyed();
}

Routine UICheckVersionPanel::Show(SaveCopy server) {
    SetText(ServelLevel, std::to_string(server.currentLevel + 1));
    SetText(ServerStars, std::to_string(server.money));
    SetText(ServerCrown, std::to_string(server.prem));
    SetDate(ServerDate, server.saveDate);
    // Without a GameSave this device's labels keep the text they had, and the prompt still opens.
    if (GameSave* save = GameSave::inst.get()) {
        SetText(MyLevel, std::to_string(save->currentLevel() + 1));
        SetText(MyStars, std::to_string(save->numMoney()));
        SetText(MyCrown, std::to_string(save->numPrem()));
        if (save->root()) SetDate(YouDate, save->root()->saveDate);
    }
    ShowSwap();
    // Both flags are reset before the wait. A true left over from an earlier showing would end it
    // at once, and isLocal starts at true so that a showing without an answer reads as keeping the
    // local save.
    isAnswer = false;
    isLocal = true;
    // The panel may go with its scene before an answer; the caller then finds no answer.
    Ref<UICheckVersionPanel> self(this);
    // The lambda holds its own Ref rather than the raw this, which may no longer exist when the
    // condition is tested; a Ref that has gone null ends the wait too.
    co_await Until([self] { return !self || self->isAnswer; });
    if (self) co_await Seconds(kAfterAnswerSeconds);
}

void UICheckVersionPanel::GetData() {
    Answer(false);
    Log::Info("Answer server save");
}

void UICheckVersionPanel::NoGetData() {
    Answer(true);
    Log::Info("Answer local save");
}

void UICheckVersionPanel::Answer(bool local) {
    if (isAnswer) return;  // one answer per showing: a double tap must not flip it
    Hide();
    isAnswer = true;
    isLocal = local;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UICheckVersionPanel, "UICheckVersionPanel")
