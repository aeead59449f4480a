/*
 * Fills and updates the rows of the clan chat. Each Init writes what is known at once and asks
 * GameServer for the sender's name, which a callback writes later through a Ref to the label, not
 * through the row. A text row then ages on its own clock, one step a second. A help row listens to
 * server notices from Init until it is destroyed, and both paths set its progress through
 * ShowCount. Without a server the rows still show their own content, but no names.
 */
#include "online/ui/UIChatRows.h"

#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/stars/UIRewardAnimator.h"
#include "online/GameServer.h"
#include "online/GroupData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tartlet {
namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kMinuteMs = 60 * kSecondMs;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;
constexpr std::int64_t kDayMs = 24 * kHourMs;
constexpr float kAgeInterval = 1;
constexpr int kHelpCoin = 1;

/// Only the translation: a term without one adds nothing.
std::string Word(const char* term) {
    std::string text;
    return Localization::TryGetText(term, text) ? text : std::string();
}

/// A unit word stands between numbers: " h ", also where the text itself has no spaces ("h").
std::string Unit(const char* term) {
    std::string word = Word(term);
    if (word.empty()) return word;
    const auto first = word.find_first_not_of(' ');
    if (first == std::string::npos) return word;
    word = word.substr(first, word.find_last_not_of(' ') - first + 1);
    return " " + word + " ";
}

std::string WithName(std::string text, const std::string& name) {
    constexpr std::string_view kSlot = "{0}";
    // The search goes on behind the inserted name. A player called "{0}" would otherwise be found
    // and replaced again without end.
    for (auto at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + name.size()))
        text.replace(at, kSlot.size(), name);
    return text;
}

// The balance is read after the wait, so money earned or spent in that second is kept.
Routine PayHelpCoin() {
    co_await Seconds(UIChatHelpMessage::kPayDelay);
    if (GameSave* save = GameSave::inst.get()) save->numMoney(save->numMoney() + kHelpCoin);
}

}  // namespace

// Shows the largest unit that is not zero and the next one below it, cutting off the rest. 3725000
// ms is 1 hour, 2 minutes and 5 seconds and reads as 1 hour 2 minutes; 59999 ms reads as 59
// seconds. The smaller number may be 0, as in 1 day 0 hours.
std::string ChatAgeText(std::int64_t ageMs) {
    if (ageMs < 0) return {};
    const std::int64_t days = ageMs / kDayMs;
    const std::int64_t hours = ageMs % kDayMs / kHourMs;
    const std::int64_t minutes = ageMs % kHourMs / kMinuteMs;
    const std::int64_t seconds = ageMs % kMinuteMs / kSecondMs;
    const std::string ago = Word("ChatAgo");
    if (days > 0) return std::to_string(days) + Unit("ChatDay") + std::to_string(hours) + Unit("ChatHours") + ago;
    if (hours > 0) return std::to_string(hours) + Unit("ChatHours") + std::to_string(minutes) + Unit("ChatMin") + ago;
    if (minutes > 0) return std::to_string(minutes) + Unit("ChatMin") + std::to_string(seconds) + Unit("ChatSec") + ago;
    return std::to_string(seconds) + Unit("ChatSec") + ago;
}

void UIChatMessage::Describe(Schema<UIChatMessage>& schema) {
    schema.Field("playerNameText", &UIChatMessage::playerNameText);
    schema.Field("messageText", &UIChatMessage::messageText);
    schema.Field("createdAtText", &UIChatMessage::createdAtText);
    // Init passes this same name to InvokeRepeating, so the two strings have to change together.
    schema.Operation("UpdateTime", &UIChatMessage::UpdateTime);
}

// The name is blanked first, so a row never shows another sender's name while the lookup runs.
// Without a server the row's clock starts at 0, far behind any real creation time, and the age
// stays blank because ChatAgeText gives "" for a negative age.
void UIChatMessage::Init(const std::string& senderId, const std::string& data, std::int64_t created) {
    if (playerNameText) playerNameText->text("");
    if (messageText) messageText->text(ChatData::Parse(data).text);
    createdAt = created;
    GameServer* server = GameServer::inst.get();
    if (server) {
        // The server clock of the last tick is the row's start; the row counts on from there.
        servertime = server->serverTime;
        Ref<Text> name = playerNameText;
        server->StartRoutine(server->GetUserFromCache(senderId, [name](const ServerUser& user) {
            if (name) name->text(user.Fullname);
        }));
    }
    InvokeRepeating("UpdateTime", 0, kAgeInterval);
}

// The second is added before the text is made: a row that starts at 10000 with a message created
// at 5000 first shows 6 seconds.
void UIChatMessage::UpdateTime() {
    servertime += kSecondMs;
    if (createdAtText) createdAtText->text(ChatAgeText(servertime - createdAt));
}

void UIChatSystemMessage::Describe(Schema<UIChatSystemMessage>& schema) {
    schema.Field("messageText", &UIChatSystemMessage::messageText);
}

// The text is copied into the callback, because the caller's string may be gone when the name
// arrives.
void UIChatSystemMessage::Init(const std::string& senderId, const std::string& text) {
    if (messageText) messageText->text("");
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    Ref<Text> label = messageText;
    server->StartRoutine(server->GetUserFromCache(senderId, [label, text](const ServerUser& user) {
        if (label) label->text(WithName(text, user.Fullname));
    }));
}

void UIChatHelpMessage::Describe(Schema<UIChatHelpMessage>& schema) {
    schema.Field("senderName", &UIChatHelpMessage::senderName);
    schema.Field("count", &UIChatHelpMessage::count);
    schema.Field("slider", &UIChatHelpMessage::slider);
    schema.Field("buttonSend", &UIChatHelpMessage::buttonSend);
    schema.Operation("SendHelpButton", &UIChatHelpMessage::SendHelpButton);
    schema.Operation("AddMoney", &UIChatHelpMessage::AddMoney);
}

// The player's own request hides the button, while a request already answered or full only
// disables it. The subscription comes last and needs the server; OnDestroyed takes it back, so
// that no notice reaches a dead row.
void UIChatHelpMessage::Init(const std::string& messageId, const std::string& sender, int helpCount,
                             const std::vector<std::string>& helpers) {
    id = messageId;
    senderId = sender;
    ShowCount(helpCount);
    if (helpCount >= kMostAnswers && buttonSend) buttonSend->interactable(false);
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    Ref<Text> name = senderName;
    server->StartRoutine(server->GetUserFromCache(sender, [name](const ServerUser& user) {
        if (name) name->text(user.Fullname);
    }));
    const bool answered = std::find(helpers.begin(), helpers.end(), server->userId) != helpers.end();
    if (answered && buttonSend) buttonSend->interactable(false);
    if (sender == server->userId && buttonSend) buttonSend->object().SetActive(false);
    server->OnNotification.Add(this, &UIChatHelpMessage::ServerNotification);
}

// Counts outside 0 to 5 are clamped, so 7 shows "5/5". The cast keeps the slider's fraction: 3
// answers give 0.6, where whole numbers would give 0. A full request hides the whole row, and a
// lower count later does not bring it back.
void UIChatHelpMessage::ShowCount(int helpCount) {
    helpCount = std::clamp(helpCount, 0, kMostAnswers);
    if (count) count->text(std::to_string(helpCount) + "/" + std::to_string(kMostAnswers));
    if (slider) slider->value(static_cast<float>(helpCount) / kMostAnswers);
    if (helpCount >= kMostAnswers) object().SetActive(false);
}

void UIChatHelpMessage::ServerNotification(const protocol::Notice& notice) {
    if (notice.Code != CodeOf(NotificationCode::HelpProgress)) return;
    // Parsing without exceptions gives a discarded value for broken text, which is no object and
    // so ends the call. The notice reaches every help row, and each one picks its own by
    // message_id.
    const auto content = nlohmann::json::parse(notice.Content, nullptr, false);
    if (!content.is_object()) return;
    const auto message = content.find("message_id");
    if (message == content.end() || !message->is_string() || message->get<std::string>() != id) return;
    // The count is read as the chat reads a request's own count (integer or numeric text).
    const ChatData read = ChatData::Parse(nlohmann::json{{"help", content.value("help", nlohmann::json())}}.dump());
    ShowCount(read.helpCount);
}

// The button doubles as the guard against a second answer, so it is disabled before the coin or
// the request is started. A press is answered with the coin at once; the progress moves only when
// a notice comes back.
void UIChatHelpMessage::SendHelpButton() {
    if (buttonSend) {
        if (!buttonSend->interactable()) return;  // one answer per row
        buttonSend->interactable(false);
    }
    if (UIMoneyFly::inst && buttonSend) UIMoneyFly::inst->Fly(buttonSend->object().position());
    if (GameServer* server = GameServer::inst.get()) {
        // The coin is paid by the server object, so a chat reload within the second keeps it.
        server->StartRoutine(PayHelpCoin());
        server->SetHelp(id);
    } else {
        // With no server to carry the routine, the row itself waits and pays, so the name must
        // match the operation in Describe.
        Invoke("AddMoney", kPayDelay);
    }
}

void UIChatHelpMessage::AddMoney() {
    if (GameSave* save = GameSave::inst.get()) save->numMoney(save->numMoney() + kHelpCoin);
}

void UIChatHelpMessage::OnDestroyed() {
    if (GameServer::inst) GameServer::inst->OnNotification.Remove(this, &UIChatHelpMessage::ServerNotification);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIChatMessage, "UIChatMessage")
TARTLET_COMPONENT_NAMED(tartlet::UIChatSystemMessage, "UIChatSystemMessage")
TARTLET_COMPONENT_NAMED(tartlet::UIChatHelpMessage, "UIChatHelpMessage")
