// The chat tab of the clan page: the last messages of the group topic, live messages, the members
// online and the life-help request with its 4-hour countdown.

#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "online/GameServer.h"
#include "online/GroupData.h"
#include "online/ui/UIChatRows.h"
#include "online/ui/UIGroupsPanel.h"

#include <algorithm>

namespace tartlet {
namespace {

// Seconds between two runs of CalkTime while the chat is open, so the help countdown moves once a
// second.
constexpr float kCountdownInterval = 1;

void SetChatActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string Translation(const char* term) {
    std::string text;
    return Localization::TryGetText(term, text) ? text : std::string();
}

}  // namespace

void UIGroupsPanel::OpenChat() {
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    tab_ = Tab::Chat;
    if (!lockbutton) {
        lockbutton = true;
        Invoke("UnlockButton", kChatLock);
        const std::uint64_t asked = ask_;
        Ref<UIGroupsPanel> self(this);
        // The reply can come after a tab change or after the page is gone, so both self and the
        // ask_ value taken before the call are tested. The online count is drawn at once from
        // onlineUsers and from then on by the event.
        server->EnterGroupChat([self, asked] {
            if (!self || self->ask_ != asked || !GameServer::inst) return;
            GameServer& game = *GameServer::inst;
            self->OnChangeOnline(game.onlineUsers);
            // Remove before Add keeps one subscription per handler. OpenChat runs on every return
            // to the tab, and a second Add alone could make one event run its handler twice. The
            // disconnect and message events below follow the same pattern.
            game.OnChangeOnline.Remove(self.get(), &UIGroupsPanel::OnChangeOnline);
            game.OnChangeOnline.Add(self.get(), &UIGroupsPanel::OnChangeOnline);
        });
        if (chatContext) {
            for (const auto& row : chatContext->children()) engine().Destroy(row.get());
        }
        // The help rows were among the children just destroyed, so their Refs go too and
        // AddChatRow starts with an empty list.
        list_message.clear();
        // The empty-chat note is put up before the history is asked for; AddChatRow hides it with
        // the first row it makes.
        if (chatNote) {
            chatNote->object().SetActive(true);
            chatNote->term("ClanChatEmpty");
        }
        server->GetHistoryMassage();
        server->OnDisconnect.Remove(this, &UIGroupsPanel::OnDisconnectHandler);
        server->OnDisconnect.Add(this, &UIGroupsPanel::OnDisconnectHandler);
        server->OnMessage.Remove(this, &UIGroupsPanel::OnMesageHandler);
        server->OnMessage.Add(this, &UIGroupsPanel::OnMesageHandler);
        // The old timer is cancelled first so that one countdown runs, however often the tab is
        // opened. The start delay of 0 brings the help controls up to date without waiting for the
        // first interval.
        CancelInvoke("CalkTime");
        InvokeRepeating("CalkTime", 0, kCountdownInterval);
    }
    SetChatActive(chatContent, true);
}

void UIGroupsPanel::UnlockButton() {
    lockbutton = false;
}

// With seven ids the label reads "7/50"; the ids themselves are not used here.
void UIGroupsPanel::OnChangeOnline(const std::vector<std::string>& ids) {
    if (onlineText) onlineText->text(CountText(static_cast<std::int64_t>(ids.size())));
}

void UIGroupsPanel::OnDisconnectHandler() {
    if (!chatContext) return;
    for (const auto& row : chatContext->children()) engine().Destroy(row.get());
    list_message.clear();
}

void UIGroupsPanel::OnSendMessage() {
    if (!chatInput || chatInput->text().empty()) return;
    if (GameServer::inst) GameServer::inst->SendToChat(chatInput->text());
    chatInput->text("");
}

// An empty countdown means that the cooldown has passed. The time of the request is saved before
// the message goes out, and CalkTime then swaps the controls at once instead of at the next
// one-second tick.
void UIGroupsPanel::ButtonGetHelp() {
    GameSave* save = GameSave::inst.get();
    GameServer* server = GameServer::inst.get();
    if (!save || !server) return;
    const DateTime now = engine().clock().Now();
    // The control is offered only after the cooldown; a tap on a stale one asks nothing.
    if (!CountdownText(now.SecondsSince(save->requestNextLife)).empty()) return;
    save->requestNextLife = now;
    save->DirtSave();
    server->SendToChatHelp();
    CalkTime();
}

// One text decides between two controls: empty shows the request control, anything else shows the
// countdown. An hour after a request three hours are left, so the countdown is up; from four hours
// on the request control returns.
void UIGroupsPanel::CalkTime() {
    const GameSave* save = GameSave::inst.get();
    if (!save) return;
    const std::string left = CountdownText(engine().clock().Now().SecondsSince(save->requestNextLife));
    SetChatActive(requstLifeTextButton, left.empty());
    SetChatActive(requestLifeTimeButton, !left.empty());
    if (!left.empty() && requestLifeTimeText) requestLifeTimeText->text(left);
}

void UIGroupsPanel::OnMesageHandler(const protocol::ChatMessage& message) {
    if (!chatContext) return;
    AddChatRow(message);
    ScrollChatDown();
}

// Parsed data decides first: a help request gets its own row whatever the message type is. Other
// messages are sorted by type into a chat row or a system row. An unknown type is logged and
// leaves before a row is made or the note is hidden.
void UIGroupsPanel::AddChatRow(const protocol::ChatMessage& message) {
    const ChatData data = ChatData::Parse(message.Data);
    Object* made = nullptr;
    if (data.help) {
        made = engine().Instantiate(chatHelpMessagePref, chatContext.get());
        auto* row = made ? made->GetComponent<UIChatHelpMessage>() : nullptr;
        if (!row) return;
        row->Init(message.MessageId, message.UserId, data.helpCount, data.helpers);
        // Only the newest request of each member stays.
        std::erase_if(list_message, [&](const Ref<UIChatHelpMessage>& earlier) {
            if (!earlier) return true;
            if (earlier->senderId != message.UserId) return false;
            engine().Destroy(&earlier->object());
            return true;
        });
        // Added after the sweep above, as otherwise the new row would match its own sender and be
        // destroyed with the older ones.
        list_message.emplace_back(row);
    } else {
        using Type = protocol::ChatMessageType;
        const char* systemTerm = nullptr;
        std::string written;
        switch (message.Type) {
        case Type::Joined: systemTerm = "GroupJoin"; break;
        case Type::Left: systemTerm = "GroupLeft"; break;
        case Type::Added: written = "{0} request 1"; break;
        case Type::Promoted: written = "{0} request 2"; break;
        case Type::Chat: {
            made = engine().Instantiate(chatMessagePref, chatContext.get());
            if (auto* row = made ? made->GetComponent<UIChatMessage>() : nullptr)
                row->Init(message.UserId, message.Data, message.CreatedAt);
            break;
        }
        default: Log::Warning("Reseved msg type {}", static_cast<int>(message.Type)); return;
        }
        if (systemTerm || !written.empty()) {
            made = engine().Instantiate(chatSystemMessagePref, chatContext.get());
            if (auto* row = made ? made->GetComponent<UIChatSystemMessage>() : nullptr)
                row->Init(message.UserId, systemTerm ? Translation(systemTerm) : written);
        }
    }
    if (made && chatNote) chatNote->object().SetActive(false);
}

void UIGroupsPanel::ScrollChatDown() {
    // The layout places the new row after this frame's late calls; the scroll follows it then.
    scrollFrames_ = kScrollFrames;
}

// Holds the scroll at position 0, the newest end, for the kScrollFrames (2) frames after a
// message, then leaves it to the player. Another message in between starts the count again.
void UIGroupsPanel::OnFrame() {
    if (scrollFrames_ <= 0) return;
    --scrollFrames_;
    if (chatScrollRect) chatScrollRect->verticalNormalizedPosition(0);
}

}  // namespace tartlet
