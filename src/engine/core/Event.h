#pragma once
// Multicast events. Listeners may come and go while the event is raised: one added during a raise
// first hears the next raise, one removed during a raise is not called again, even later in the
// same raise. A listener added with an owner ends with that owner (any Handled: a component, an
// object); one added as a member function can be removed by identity (owner and function).

#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace tartlet {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback, const Handled* owner = nullptr) { return Push(std::move(callback), owner, {}); }

    /// Adds owner->method; `Remove(owner, method)` removes it again.
    template <typename C>
    ListenerId Add(C* owner, void (C::*method)(Args...)) {
        return Push([owner, method](Args... args) { (owner->*method)(args...); }, owner, Identity(method));
    }

    void Remove(ListenerId id) {
        for (Listener& listener : listeners_) {
            if (listener.id == id) listener.removed = true;
        }
        Compact();
    }

    template <typename C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        auto identity = Identity(method);
        HandleId handle = owner ? static_cast<const Handled*>(owner)->handle() : HandleId{};
        for (Listener& listener : listeners_) {
            if (listener.owner == handle && listener.hasIdentity && listener.identity == identity) {
                listener.removed = true;
            }
        }
        Compact();
    }

    /// Removes every listener that `owner` added.
    void RemoveOwner(const Handled* owner) {
        if (!owner) return;
        for (Listener& listener : listeners_) {
            if (listener.owner == owner->handle()) listener.removed = true;
        }
        Compact();
    }

    void Clear() {
        for (Listener& listener : listeners_) listener.removed = true;
        Compact();
    }

    void operator()(Args... args) { Raise(args...); }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            if (listeners_[i].owned && !HandleTable::Resolve(listeners_[i].owner)) {
                listeners_[i].removed = true;
                continue;
            }
            // Copy: the callback may remove itself, and the vector may grow under it.
            Callback callback = listeners_[i].callback;
            callback(args...);
        }
        --raising_;
        Compact();
    }

    std::size_t Count() const {
        std::size_t live = 0;
        for (const Listener& listener : listeners_) {
            if (!listener.removed && (!listener.owned || HandleTable::Resolve(listener.owner))) ++live;
        }
        return live;
    }
    bool Empty() const { return Count() == 0; }

private:
    using IdentityBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        ListenerId id;
        Callback callback;
        HandleId owner;
        bool owned = false;
        bool hasIdentity = false;
        IdentityBytes identity{};
        bool removed = false;
    };

    template <typename M>
    static IdentityBytes Identity(M method) {
        static_assert(sizeof(M) <= sizeof(IdentityBytes));
        IdentityBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    ListenerId Push(Callback callback, const Handled* owner, const IdentityBytes& identity, bool hasIdentity = false) {
        Listener listener{nextId_++, std::move(callback), owner ? owner->handle() : HandleId{}, owner != nullptr};
        listener.identity = identity;
        listener.hasIdentity = hasIdentity || identity != IdentityBytes{};
        listeners_.push_back(std::move(listener));
        return listeners_.back().id;
    }

    void Compact() {
        if (raising_ == 0) std::erase_if(listeners_, [](const Listener& listener) { return listener.removed; });
    }

    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    int raising_ = 0;
};

}  // namespace tartlet
