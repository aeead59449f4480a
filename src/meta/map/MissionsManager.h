#pragma once
// Level shortcuts: a MissionItem shows a level number and starts that level from its button.
// MissionsManager makes them from its template under a bar of the map; nothing asks it to yet, so
// the home page carries none.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Text;

class MissionItem : public Component {
public:
    static void Describe(Schema<MissionItem>& schema);

    /// Shows `curlevel` + 1 and remembers `curlevel` (0-based) for StartLevel.
    void Init(int curlevel);
    void StartLevel();

    Ref<Text> level;
    Ref<Object> container;
    int saveLevel = 0;
};

class MissionsManager : public Component {
public:
    static void Describe(Schema<MissionsManager>& schema);

    static inline Ref<MissionsManager> inst;

    /// A shortcut to `level` under `bar`, from `itemTemplate`; none without a template.
    MissionItem* AddMissions(Object& bar, int level);
    void EndedMissions() {}

    Ref<Object> bar1, bar2, bar3;
    /// The template's name (assets/templates/...).
    std::string itemTemplate;

protected:
    void OnStarted() override {
        if (!inst) inst = this;
    }
    void OnDestroyed() override {
        if (inst.get() == this) inst.reset();
    }
};

}  // namespace tartlet
