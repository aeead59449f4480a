#pragma once
// One goal item of the level's header: an icon, a label with what is left (or, old style, done
// out of target), a tick when done and a cross while not. It is bound to one Requirement of the
// running level, by the goals bar, or by the level for the moves (or time) item, and redraws in
// the requirement's own change event. New-style labels change 1.1 s after their goal, when the
// flying copy lands; `isResidue` items (moves, time) write at once.
//
// The item subscribes to its requirement once, however often it is bound and enabled, and lets
// go when it is disabled or destroyed. The level owns the requirement; when it makes its goals
// anew (OnLevelStarted) they are either new, the old ones gone, or re-armed by a restart in place,
// so whoever bound the item calls Forget and binds again.

#include "engine/core/Component.h"

namespace tartlet {
class Image;
class Text;
}  // namespace tartlet

class Assets;
class Requirement;

class UIRequirement : public tartlet::Component {
public:
    /// From a goal's change to its label (and tick): the flight of its copy.
    static constexpr float kLabelDelay = 1.1f;

    static void Describe(tartlet::Schema<UIRequirement>& schema);

    /// Binds the goal and, once the item has started, subscribes to it.
    void Bind(Requirement* req);
    /// Drops the requirement without touching it, as it may have been destroyed; a later Bind to
    /// the same, still living goal subscribes once all the same.
    void Forget();
    void Refresh();
    void Reset();
    void OnChangeStat(Requirement& req);
    void OnComplete(Requirement& req);
    Requirement* requirement() const { return requirement_; }

    tartlet::Ref<tartlet::Text> label;
    tartlet::Ref<tartlet::Image> icon;
    tartlet::Ref<tartlet::Object> tick;
    tartlet::Ref<tartlet::Object> krest;
    /// The flying copy's template; may be empty.
    tartlet::Ref<tartlet::Object> fxTemplate;
    bool isOld = false;
    bool isResidue = false;
    bool destroyOnComplete = false;
    tartlet::Ref<Assets> assets;
    float _lastNeedVal = -1;
    int count = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Subscribe();
    void Unsubscribe();
    void CreateFx(const std::string& statName);
    tartlet::Routine ShowText(float left);
    tartlet::Routine ShowTick();

    Requirement* requirement_ = nullptr;
    bool subscribed_ = false;
};
