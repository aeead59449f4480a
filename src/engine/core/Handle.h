#pragma once
// Handles with generations. Every object and component owns one slot of the handle table; a
// `Ref<T>` keeps the slot's index and generation and reads as none once its target is destroyed,
// because destruction bumps the slot's generation. Using an empty Ref is an engine fault: it throws
// `EngineFault`, which the engine catches around each callback, logs, and goes on with the game.
// The table belongs to the main thread; network threads never touch a Ref.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace tartlet {

/// Thrown by the engine when game code breaks its contract (an empty handle used, an unknown
/// operation called). Caught around each callback: it ends that callback, never the game.
class EngineFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A raw handle: slot index and generation. {0, 0} is none.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Handled;

/// The table of live objects and components. Slot 0 is never used.
class HandleTable {
public:
    static HandleId Allocate(Handled* target);
    static void Release(HandleId id);
    static Handled* Resolve(HandleId id);
    static std::size_t LiveCount();

private:
    struct Slot {
        Handled* target = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

/// Base of everything a Ref can point at.
class Handled {
public:
    Handled() : handle_(HandleTable::Allocate(this)) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { HandleTable::Release(handle_); }

    HandleId handle() const { return handle_; }

private:
    HandleId handle_;
};

[[noreturn]] void ThrowEmptyRef(const char* typeName);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Handled*>(target)->handle() : HandleId{}) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr once it is destroyed.
    T* get() const {
        Handled* target = HandleTable::Resolve(id_);
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    HandleId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    T* Checked() const {
        T* target = get();
        if (!target) ThrowEmptyRef(typeid(T).name());
        return target;
    }

    HandleId id_;
};

/// A checked downcast: none when the target is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& from) {
    return Ref<U>(dynamic_cast<U*>(from.get()));
}

}  // namespace tartlet
