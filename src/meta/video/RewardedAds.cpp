#include "meta/video/RewardedAds.h"

#include "core/panels/UIBasePanel.h"
#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "meta/map/UIMap.h"
#include "online/Analitics.h"
#include "platform/Settings.h"
#include "platform/video/InGameRewardedVideo.h"

namespace tartlet {

RewardedAds::RewardedAds() = default;
RewardedAds::~RewardedAds() = default;

void RewardedAds::Describe(Schema<RewardedAds>& schema) {
    schema.Operation("ShowRewardedAd", &RewardedAds::ShowRewardedAd);
}

void RewardedAds::OnCreated() {
    if (!inst) inst = this;
}

void RewardedAds::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

RewardedVideo* RewardedAds::Service() {
    if (RewardedVideo* app = engine().Service<RewardedVideo>()) return app;
    if (!own_) {
        InGameRewardedVideo::Options options;
        if (const Settings* settings = engine().Service<Settings>()) {
            // Our video is drawn by the game from its own files, so it plays offline too: no
            // reachability is asked (an empty test counts as online). Asking ConnectionManager
            // would take the one offline way to a life away from a player without a network.
            options = InGameRewardedVideo::OptionsFrom(*settings, {});
        }
        own_ = std::make_unique<InGameRewardedVideo>(options);
    }
    return own_.get();
}

void RewardedAds::OnFrame() {
    if (own_) own_->Poll(engine().time().unscaledDeltaTime);
}

bool RewardedAds::isReadyAds() {
    return Service()->IsReady(kRewardedVideoPlacement);
}

void RewardedAds::ShowRewardedAd() {
    RewardedVideo* video = Service();
    if (!video->IsReady(kRewardedVideoPlacement)) return;
    // The outcome may come after this component is gone: it then only pays.
    Ref<RewardedAds> self(this);
    video->Show(kRewardedVideoPlacement, [self](VideoOutcome outcome) {
        if (self) {
            self->HandleShowResult(outcome);
        } else if (outcome == VideoOutcome::Finished && GameSave::inst) {
            GameSave::inst->AddLife(1);
        }
    });
}

void RewardedAds::HandleShowResult(VideoOutcome result) {
    switch (result) {
    case VideoOutcome::Failed:
        Log::Error("The ad failed to be shown.");
        Analitics::SendEvent("AdsFailed", {});
        break;
    case VideoOutcome::Skipped:
        Log::Info("The ad was skipped before reaching the end.");
        Analitics::SendEvent("AdsSkipped", {});
        break;
    case VideoOutcome::Finished:
        Log::Info("The ad was successfully shown.");
        if (GameSave::inst) GameSave::inst->AddLife(1);
        if (UIMap::current && UIMap::current->noMoreLivesPanel) UIMap::current->noMoreLivesPanel->Hide();
        Analitics::SendEvent("AdsComplite", {});
        break;
    }
}

void AdsDecorator::Describe(Schema<AdsDecorator>& schema) {
    schema.Operation("Init", &AdsDecorator::Init);
    schema.Operation("Show", &AdsDecorator::Show);
    schema.Operation("CancelRequest", &AdsDecorator::CancelRequest);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::RewardedAds, "RewardedAds")
TARTLET_COMPONENT_NAMED(tartlet::AdsDecorator, "AdsDecorator")
