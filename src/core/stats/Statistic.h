#pragma once
// The registry of named counters. A counter (Stat) folds every value sent to it into its current
// value with its fold function (sum, min, max or replace). A temporary counter goes back to its
// default at each level start (Reset); a persistent one mirrors every change, truncated to an
// integer, into the integer store under its own name and reads it back with Load, so fractions
// never survive a save. Values are sent to an id, and one id may feed several counters, in the
// order they were registered.
//
// GameStatistic builds the one shared registry and wraps SendVar in its senders; goals, level
// widgets and achievements bind to counters by name through RegisterCallback. A value reaches
// them in this order: the fold, the integer store (and its own listeners, when the integer
// changed), then the counter's OnChange. A fold that leaves the value as it was raises nothing.

#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Exp::Info {

class Stat {
public:
    using StatDelegate = float (*)(float oldVal, float newVal);

    Stat(std::string name, StatDelegate func, bool temporary, float defVal);

    float curVal() const { return curValue_; }
    /// A different value is stored, saved (persistent counters) and announced.
    void curVal(float value);
    StatDelegate func() const { return func_; }
    float defaultVal() const { return defaultVal_; }
    const std::string& name() const { return name_; }
    bool temporary() const { return temporary_; }

    void Inc(float val) { curVal(func_(curValue_, val)); }
    /// A temporary counter goes back to its default without saving; every counter then raises
    /// OnChange with its value, changed or not, so that every subscriber refreshes.
    void Reset();
    /// A persistent counter reads its value from the integer store, silently.
    void Load();
    /// A persistent counter writes its value, truncated toward zero, to the integer store.
    void Save();

    static float Summ(float oldVal, float newVal) { return oldVal + newVal; }
    static float Min(float oldVal, float newVal) { return newVal < oldVal ? newVal : oldVal; }
    static float Max(float oldVal, float newVal) { return newVal > oldVal ? newVal : oldVal; }
    static float Replace(float oldVal, float newVal) { return newVal; }

    tartlet::Event<float> OnChange;

private:
    float curValue_;
    StatDelegate func_;
    float defaultVal_;
    std::string name_;
    bool temporary_;
};

class Statistic {
public:
    using Callback = std::function<void(float)>;

    Statistic() = default;
    Statistic(const Statistic&) = delete;

    /// Registers the counter under the id (after the id's earlier ones) and by its name. A name
    /// that is taken is a mistake in the definitions: it is logged and the first counter kept.
    Stat& AddStat(std::string_view id, std::unique_ptr<Stat> stat);
    /// Folds the value into every counter of the id, first registered first; an unknown id is
    /// ignored.
    void SendVar(std::string_view id, float val);

    Stat* GetStatByName(std::string_view name) const;
    /// The counter's value; an unknown name is logged and reads 0.
    float GetStatValue(std::string_view name) const;
    /// Adds a change listener to the named counter (nothing for an unknown name); with an owner
    /// it ends with that component or object. Returns 0 when nothing was added.
    tartlet::ListenerId RegisterCallback(std::string_view name, Callback callback,
                                         const tartlet::Handled* owner = nullptr);
    void UnregisterCallback(std::string_view name, tartlet::ListenerId listener);

    void Load();
    void Save();
    void Reset();

    /// Every counter, in registration order.
    const std::vector<std::unique_ptr<Stat>>& all() const { return order_; }

private:
    std::vector<Stat*>& SafeGetStats(std::string_view id);
    const std::vector<Stat*>* GetStats(std::string_view id) const;

    std::vector<std::unique_ptr<Stat>> order_;
    std::map<std::string, std::vector<Stat*>, std::less<>> dicStatID;
    std::map<std::string, Stat*, std::less<>> stats;
};

}  // namespace Exp::Info
