#pragma once
// The local key-value store of preferences: one-time flags, caches and the save blob. Each key
// holds an integer, a float or a text; reading a key as another type than it holds gives the
// default. Changes live in memory until `Flush()` asks for them to be stored; an implementation
// stores them off the frame's critical path, in order, and before the app exits. The game calls it
// from the main thread only.

#include <string>
#include <string_view>

namespace tartlet {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;

    /// Queues a store of the current state; returns at once.
    virtual void Flush() = 0;
};

}  // namespace tartlet
