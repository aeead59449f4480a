/*
 * Keeps the three lists of commands, conditions and monkey checks, each with one entry per name.
 * The Add functions fill them during start-up, and the Find functions scan them in order.
 */
#include "app/drive/Registry.h"

#include <algorithm>

namespace tartlet::drive {
namespace {

// Function-local, so registrations from any file's static initialisation find them built.
std::vector<Command>& CommandList() {
    static std::vector<Command> list;
    return list;
}
std::vector<Condition>& ConditionList() {
    static std::vector<Condition> list;
    return list;
}
std::vector<MonkeyCheck>& CheckList() {
    static std::vector<MonkeyCheck> list;
    return list;
}

template <typename T>
void Replace(std::vector<T>& list, T item) {
    // A replaced entry keeps its place, so a list stays in the order in which its names first
    // appeared.
    auto same = std::find_if(list.begin(), list.end(), [&](const T& other) { return other.name == item.name; });
    if (same != list.end()) {
        *same = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

}  // namespace

void Registry::AddCommand(Command command) {
    // A placeholder gives way to whatever holds the name already, while a real command overwrites
    // a placeholder, so it does not matter which of the two registers first.
    if (command.placeholder && FindCommand(command.name)) return;
    Replace(CommandList(), std::move(command));
}
void Registry::AddCondition(Condition condition) {
    Replace(ConditionList(), std::move(condition));
}
void Registry::AddMonkeyCheck(MonkeyCheck check) {
    Replace(CheckList(), std::move(check));
}

// The pointer leads into the list, and a later registration may move or overwrite the entry. Null
// means an unknown name.
const Command* Registry::FindCommand(std::string_view name) {
    for (const Command& command : CommandList()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

const Condition* Registry::FindCondition(std::string_view name) {
    for (const Condition& condition : ConditionList()) {
        if (condition.name == name) return &condition;
    }
    return nullptr;
}

const std::vector<Command>& Registry::Commands() {
    return CommandList();
}
const std::vector<Condition>& Registry::Conditions() {
    return ConditionList();
}
const std::vector<MonkeyCheck>& Registry::MonkeyChecks() {
    return CheckList();
}

std::string Describe(std::span<const Token> tokens) {
    std::string text;
    for (const Token& token : tokens) {
        if (!text.empty()) text += ' ';
        text += token.quoted ? '"' + token.text + '"' : token.text;
    }
    return text;
}

}  // namespace tartlet::drive
