#pragma once
// The night's animals on the sleep screen: while spawning is on, one comes every 0.5 to 1 s (the
// first 1 s after the night starts), 80 % sheep and 20 % wolves, at one of four heights. Each
// animal is a LambController child of this object; stopping removes them all. The first instance
// is `inst`; the sleep screen starts and stops it.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class LambStart : public Component {
public:
    static void Describe(Schema<LambStart>& schema);

    static inline Ref<LambStart> inst;
    static constexpr float kFirstDelay = 1.0f;  // seconds
    static constexpr float kMinGap = 0.5f, kMaxGap = 1.0f;
    static constexpr float kSheepShare = 0.8f;
    static constexpr float kRowHeight = 1.0f;  // local units between the rows

    void StartSleep();
    void StopSleep();
    void CreateLamb();

    std::string lamb, wolf;  // templates
    double timer = 0;        // game time of the next animal
    bool isSleep = false;

protected:
    void OnCreated() override {
        if (!inst) inst = this;
    }
    void OnStarted() override { StopSleep(); }
    void OnFrame() override;
};

}  // namespace tartlet
