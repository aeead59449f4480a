/*
 * Keeps the player's integers in one app-scoped store that static calls reach by key. Access by
 * key goes through GetData, which finds or creates the entry, so registering a listener on an
 * unknown key creates it too. Writes end in the DataCallback setter, which decides whether
 * listeners hear of them.
 */
#include "core/stats/PlayerData.h"

#include "core/AppScoped.h"

#include <map>
#include <memory>

namespace Exp {
namespace {

// Entries are held by pointer so that the addresses in byKey, and the references handed out by
// GetData, stay valid while the vector grows.
struct Store {
    std::vector<std::unique_ptr<DataCallback>> entries;  // in the order keys were made
    std::map<std::string, DataCallback*, std::less<>> byKey;
};

Store& TheStore() {
    return AppScoped<Store>::Get();
}

}  // namespace

void DataCallback::data(int value) {
    if (value == data_) return;
    // Stored before the event, so a listener that reads the entry gets the new value.
    data_ = value;
    onChannge.Raise(static_cast<float>(value));
}

DataCallback& PlayerData::GetData(std::string_view key) {
    Store& store = TheStore();
    if (auto found = store.byKey.find(key); found != store.byKey.end()) return *found->second;
    auto& entry = store.entries.emplace_back(std::make_unique<DataCallback>(std::string(key)));
    store.byKey.emplace(entry->key(), entry.get());
    return *entry;
}

tartlet::ListenerId PlayerData::Register(std::string_view key, Callback callback, const tartlet::Handled* owner) {
    return GetData(key).onChannge.Add(std::move(callback), owner);
}

void PlayerData::Unregister(std::string_view key, tartlet::ListenerId listener) {
    GetData(key).onChannge.Remove(listener);
}

void PlayerData::Clear() {
    // By index: a listener may read a key that was never made, which appends an entry.
    Store& store = TheStore();
    for (std::size_t i = 0; i < store.entries.size(); ++i) store.entries[i]->data(0);
}

std::vector<std::pair<std::string, int>> PlayerData::GetAllData() {
    std::vector<std::pair<std::string, int>> copy;
    for (const auto& entry : TheStore().entries) copy.emplace_back(entry->key(), entry->data());
    return copy;
}

}  // namespace Exp
