#pragma once
// The goals bar of the level's header: one goal item per goal of the running level, in the
// level's order (the moves or time goal has its own item). New style: preset items, goal k on
// item k, the others stay hidden. Old style: the bar's first child is a template copied per goal.
// On a battle level an item goes away as soon as its goal is met. The bar builds when it starts
// and again whenever the level makes its goals anew (Level::OnLevelStarted, a restart in place).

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
    void Build();
    void BuildOld();
    void BuildNew();

    std::vector<tartlet::Ref<tartlet::Object>> copies_;  // old style: the items made from the template
};
