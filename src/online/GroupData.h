#pragma once
// Readers of what other players wrote into a group or its chat: the emblem index, the metadata's
// minimum level and the data of a chat message. Screens call them on whatever the server hands
// back; a malformed value never throws and reads as the harmless default (emblem 0, level 0, a
// message with no keys).

#include <string>
#include <vector>

namespace tartlet {

/// The data of one chat message as the chat view reads it.
struct ChatData {
    bool help = false;  // holds the key "help": a life-help request
    int helpCount = 0;  // answers so far, 0 to 5
    std::vector<std::string> helpers;
    std::string text;  // "groupName" of a text message

    static ChatData Parse(const std::string& data);
};

/// The emblem index of an avatar text; 0 (no emblem) unless it is a whole number below `count`.
int GroupEmblem(const std::string& avatar, int count);
/// "groupMminLevel" of the metadata text; 0 when absent or unreadable.
int GroupMinLevel(const std::string& metadata);

}  // namespace tartlet
