#pragma once
// State of the running app that game code reaches through statics: the integer store, the
// statistics registry, the pool's shared map. Each such state is one AppScoped<T>. It lives for
// the whole run, but a fresh app (a new Engine, as every test and every restart makes) starts
// with a fresh T, so nothing of one app leaks into the next. The state marks the engine that
// adopted it by installing itself as that engine's service of type T; an engine without that
// service has never seen it, and gets a new one on first use.

#include "engine/core/Engine.h"

#include <memory>

template <typename T>
class AppScoped {
public:
    /// The running app's T, made on first use under each engine. Without an engine (a plain
    /// unit test) the last state is kept.
    static T& Get() {
        std::unique_ptr<T>& state = Slot();
        if (tartlet::Engine::hasCurrent()) {
            tartlet::Engine& engine = tartlet::Engine::current();
            if (!state || engine.Service<T>() != state.get()) {
                state = std::make_unique<T>();
                engine.SetService<T>(state.get());
            }
        } else if (!state) {
            state = std::make_unique<T>();
        }
        return *state;
    }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> state;
        return state;
    }
};
