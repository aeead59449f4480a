#pragma once
// A fresh engine with the animation system and the tween service, and two small components that
// animation tests animate and listen with.

#include "../EngineFixture.h"

#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"

namespace tartlet::testing {

/// Hears animation events and calls: each note adds "<object> <argument>" to `heard`.
class AnimProbe : public Component {
public:
    static void Describe(Schema<AnimProbe>& schema) {
        schema.Operation("Note", &AnimProbe::Note);
        schema.Operation("Ping", &AnimProbe::Ping);
        schema.Operation("Deactivate", &AnimProbe::Deactivate);
    }
    void Note(std::string what) { heard.push_back(object().name() + " " + what); }
    void Ping() { heard.push_back(object().name() + " ping"); }
    void Deactivate() { object().SetActive(false); }

    static inline std::vector<std::string> heard;
};

/// An animatable stand-in for a drawable: an alpha and a colour.
class AnimTinted : public Component, public Animatable {
public:
    static void Describe(Schema<AnimTinted>& schema) { schema.Field("alpha", &AnimTinted::alpha); }

    bool SetAnimated(std::string_view property, float value) override {
        float* slot = Slot(property);
        if (slot) *slot = value;
        return slot != nullptr;
    }
    std::optional<float> GetAnimated(std::string_view property) const override {
        float* slot = const_cast<AnimTinted*>(this)->Slot(property);
        return slot ? std::optional<float>(*slot) : std::nullopt;
    }

    float alpha = 1;
    float colour[4] = {1, 1, 1, 1};

private:
    float* Slot(std::string_view property) {
        if (property == kAlpha) return &alpha;
        if (property == kColourR) return &colour[0];
        if (property == kColourG) return &colour[1];
        if (property == kColourB) return &colour[2];
        if (property == kColourA) return &colour[3];
        return nullptr;
    }
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest()
        : animation_(std::make_unique<AnimationSystem>(*engine_)), tweens_(std::make_unique<Tweens>(*engine_)) {
        AnimProbe::heard.clear();
    }

    /// Runs frames of `step` seconds until `seconds` have passed.
    void Run(float seconds, float step) {
        for (float done = 0; done < seconds - step / 2; done += step) engine_->Frame(step, InputFrame{});
    }

    Animator& AnimatorAt(const std::string& path) {
        Object* object = Find(path);
        EXPECT_TRUE(object) << path;
        Animator* animator = object ? object->GetComponent<Animator>() : nullptr;
        EXPECT_TRUE(animator) << path;
        return *animator;
    }

    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Tweens> tweens_;
};

}  // namespace tartlet::testing
