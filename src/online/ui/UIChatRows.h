#pragma once
// The three kinds of rows of the clan chat: a text message with its sender and a live age, a
// server line (a member joined or left), and a life-help request with its progress bar and the
// answer button that pays a coin. The clan page makes them from the messages of the group topic;
// each row asks the game server's user cache for its sender and may be gone when the name comes.

#include "engine/core/Component.h"
#include "protocol/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tartlet {

class Button;
class Slider;
class Text;

/// The age of a message in the chat's words: the day, hour, minute or second form; "" when
/// negative. Each word is the translation of its term only.
std::string ChatAgeText(std::int64_t ageMs);

class UIChatMessage : public Component {
public:
    static void Describe(Schema<UIChatMessage>& schema);
    void Init(const std::string& senderId, const std::string& data, std::int64_t created);
    void UpdateTime();

    Ref<Text> playerNameText, messageText, createdAtText;
    std::int64_t createdAt = 0;   // ms since 1970 UTC, server clock
    std::int64_t servertime = 0;  // ms, this row's own server clock
};

class UIChatSystemMessage : public Component {
public:
    static void Describe(Schema<UIChatSystemMessage>& schema);
    /// `text` holds {0} for the sender's name.
    void Init(const std::string& senderId, const std::string& text);

    Ref<Text> messageText;
};

class UIChatHelpMessage : public Component {
public:
    static void Describe(Schema<UIChatHelpMessage>& schema);
    static constexpr int kMostAnswers = 5;
    static constexpr float kPayDelay = 1;  // the coin lands, then it is paid

    void Init(const std::string& messageId, const std::string& sender, int helpCount,
              const std::vector<std::string>& helpers);
    void ServerNotification(const protocol::Notice& notice);
    void SendHelpButton();
    void AddMoney();

    std::string id, senderId;
    Ref<Text> senderName, count;
    Ref<Slider> slider;
    Ref<Button> buttonSend;

protected:
    void OnDestroyed() override;

private:
    void ShowCount(int helpCount);
};

}  // namespace tartlet
