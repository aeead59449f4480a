#pragma once
// The small lives displays of the map and the level: the next-life countdown ("Full" when no
// timer runs, which also closes an open out-of-lives panel), the unlimited-lives countdown and the
// two objects shown while a window is or is not running (both once a second).

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Text;

class UIGotLifeTime : public Component {
public:
    static void Describe(Schema<UIGotLifeTime>& schema);
    /// "m:ss" for a countdown of `seconds`.
    static std::string MinutesSeconds(double seconds);

    Ref<Text> target;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
};

class UIUnlimitedTime : public Component {
public:
    static void Describe(Schema<UIUnlimitedTime>& schema);
    /// "h:mm" from an hour left (days counted in), else "m:ss"; empty when nothing is left.
    static std::string Left(double seconds);
    void Refresh();

    Ref<Text> target;

protected:
    void OnCreated() override;
    void OnStarted() override { InvokeRepeating("Refresh", 0, 1); }
};

/// Shows `changedObject` exactly while an unlimited-lives window runs (or, with `whileRunning`
/// false, exactly while none runs).
class UIIsUnlimitedLifes : public Component {
public:
    static void Describe(Schema<UIIsUnlimitedLifes>& schema);
    void Refresh();

    Ref<Object> changedObject;
    bool whileRunning = true;

protected:
    void OnStarted() override { InvokeRepeating("Refresh", 0, 1); }
};

/// The other side: its object shows exactly while no unlimited-lives window runs.
class UINoUnlimitedLifes : public UIIsUnlimitedLifes {
public:
    static void Describe(Schema<UINoUnlimitedLifes>& schema) { schema.Base<UIIsUnlimitedLifes>(); }
    UINoUnlimitedLifes() { whileRunning = false; }
};

}  // namespace tartlet
