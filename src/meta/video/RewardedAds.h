#pragma once
// The rewarded video for lives: the out-of-lives panel asks ShowRewardedAd, and a finished video
// gives one life (clamped at the maximum) and closes that panel. The video service is the app's
// when it has one; otherwise this component keeps our in-game video itself and polls it every
// frame in real time. The outcome arrives in a later frame, never inside the request. The first
// instance created publishes itself. AdsDecorator is an inert advertising facade the scene carries.

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace tartlet {

class RewardedVideo;
enum class VideoOutcome;

class RewardedAds : public Component {
public:
    static void Describe(Schema<RewardedAds>& schema);

    static inline Ref<RewardedAds> inst;

    bool isReadyAds();
    /// Nothing, silently, when the placement is not ready.
    void ShowRewardedAd();
    void HandleShowResult(VideoOutcome result);

    RewardedAds();
    ~RewardedAds() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    RewardedVideo* Service();

    std::unique_ptr<RewardedVideo> own_;
};

class AdsDecorator : public Component {
public:
    static void Describe(Schema<AdsDecorator>& schema);
    void Init() {}
    void Show() {}
    void CancelRequest() {}
    void trace(std::string value) { (void)value; }
    bool coinsReward = false;
};

}  // namespace tartlet
