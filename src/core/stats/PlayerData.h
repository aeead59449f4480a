#pragma once
// The app-wide key-to-integer store: every persisted integer of the player (coins, lives, level
// progress, booster counts, tutorial flags, persistent statistics) under a plain text key. A key
// that is read before it was written reads 0 and exists from then on, so the next save holds it;
// keys are never removed during a run and are walked in the order they were first made. Each entry
// raises its change event only when its value really changes, so labels and controllers follow a
// value without polling. The save writes every entry as "f_" + key and fills the store again when
// it loads; the statistics registry mirrors its persistent counters here.

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Exp {

/// One entry of the integer store.
class DataCallback {
public:
    explicit DataCallback(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    int data() const { return data_; }
    /// Stores the value; a different value raises onChannge with the new value as a float.
    void data(int value);

    tartlet::Event<float> onChannge;

private:
    std::string key_;
    int data_ = 0;
};

class PlayerData {
public:
    using Callback = std::function<void(float)>;

    /// The entry of the key, made with 0 when missing.
    static DataCallback& GetData(std::string_view key);
    static float Get(std::string_view key) { return static_cast<float>(GetInt(key)); }
    static int GetInt(std::string_view key) { return GetData(key).data(); }
    /// True for 1 and more.
    static bool GetBool(std::string_view key) { return GetInt(key) >= 1; }
    static void Set(std::string_view key, int value) { GetData(key).data(value); }
    static void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }

    /// Adds a change listener; with an owner it ends with that component or object.
    static tartlet::ListenerId Register(std::string_view key, Callback callback,
                                        const tartlet::Handled* owner = nullptr);
    static void Unregister(std::string_view key, tartlet::ListenerId listener);

    /// Sets every entry to 0 through the ordinary setter, so entries that were not 0 raise their
    /// events; the keys stay.
    static void Clear();
    /// A copy of every key and value, in the store's order.
    static std::vector<std::pair<std::string, int>> GetAllData();
};

}  // namespace Exp
