#pragma once
// The social network of a build that has none: it starts (Init's callback comes, so start-up goes
// on), nobody is ever logged in, and every request ends in an error. App events are dropped and
// web pictures still load, so friends' pictures from elsewhere would show.

#include "platform/social/LaterQueue.h"
#include "platform/social/SocialNetwork.h"
#include "platform/social/SocialPictures.h"

namespace tartlet {

class NoSocialNetwork : public SocialNetwork {
public:
    explicit NoSocialNetwork(WebClient* web) : pictures_({}, web, later_) {}

    void Init(Done onInit, std::function<void(bool shown)> onHideGame = {}) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(std::vector<std::string> permissions, ResultDone done) override;
    std::optional<SocialAccessToken> AccessToken() const override { return std::nullopt; }
    void Graph(std::string path, GraphDone done) override;
    void AppRequest(SocialAppRequest request, ResultDone done) override { Refuse(std::move(done)); }
    void AppInvite(std::string appLink, std::string previewImageUrl, ResultDone done) override {
        Refuse(std::move(done));
    }
    void ShareLink(SocialShare share, ResultDone done) override { Refuse(std::move(done)); }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum, const AnalyticsParams& params) override {}
    void LogOut() override {}
    void GetPicture(std::string url, WebCallback done) override { pictures_.Get(std::move(url), std::move(done)); }
    bool CallEntry(std::string_view name, std::string_view argument) override;
    void Poll() override { later_.Run(); }

private:
    void Refuse(ResultDone done);

    LaterQueue later_;
    SocialPictures pictures_;
    bool initialized_ = false;
};

}  // namespace tartlet
