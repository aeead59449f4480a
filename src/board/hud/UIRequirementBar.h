#pragma once
// The goals bar of the level's header: one goal item per goal of the running level, in the
// level's order (the moves or time goal has its own item). New style: preset items, goal k on
// item k, the others stay hidden. Old style: the bar's first child is a template copied per goal.
// On a battle level an item goes away as soon as its goal is met.

#include "engine/core/Component.h"

#include <vector>

class Assets;
class UIRequirement;

class UIRequirementBar : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIRequirementBar>& schema);

    /// Reset on every active goal item, for a level restart.
    void Reset();

    tartlet::Ref<Assets> assets;
    std::vector<tartlet::Ref<UIRequirement>> items;
    bool isOld = false;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void BuildOld();
    void BuildNew();
};
