#pragma once
// Our social network, for a build without a real one: the test accounts of SocialAccounts, a login
// by picking one of them (SocialLoginDialog), tokens that the game server can check (SocialToken),
// the graph of SocialGraph and pictures from SocialPictures. What a real network would deliver to
// other people (app requests, invites, shares) and its app events are only recorded, one JSON line
// each in the data folder's `social-standin.jsonl` (bounded like the analytics files).
//
// The login is remembered across runs: the data folder's `social-standin-login.txt` names the
// account (never a token; a fresh token is made at each start). Init completes on the next Poll,
// also when the accounts cannot be read (then nobody can log in). A login while logged in passes
// at once without a dialog. Every callback comes from Poll (see SocialNetwork).
//
// Anyone can be any test account here, so the stand-in is only made when the setting
// `social.standIn` is true, and the game server accepts its tokens only when told to.

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/social/LaterQueue.h"
#include "platform/social/SocialAccounts.h"
#include "platform/social/SocialLoginDialog.h"
#include "platform/social/SocialNetwork.h"
#include "platform/social/SocialPictures.h"

#include <memory>

namespace tartlet {

class SocialStandIn : public SocialNetwork {
public:
    static constexpr std::string_view kLoginFile = "social-standin-login.txt";
    static constexpr std::string_view kRecordFile = "social-standin.jsonl";

    struct Config {
        std::filesystem::path accountsFile;
        std::filesystem::path artFolder;   // holds avatars/<name>.png
        std::filesystem::path dataFolder;  // the login and the records
        std::string secret;                // signs the tokens; shared with the game server
        double tokenLifetimeSeconds = 60.0 * 24 * 3600;
        std::string defaultAccount;  // the headless dialog's choice; empty: the first account
        JsonLinesFile::Limits recordLimits;
    };

    SocialStandIn(Config config, WebClient* web, const Clock& clock);
    ~SocialStandIn() override;

    /// The game's login dialog; empty: accept the default account at once.
    void SetLoginDialog(SocialLoginDialog dialog) { dialog_ = std::move(dialog); }
    const SocialAccounts& accounts() const { return accounts_; }

    void Init(Done onInit, std::function<void(bool shown)> onHideGame = {}) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override;
    void ActivateApp() override;
    void LogInWithReadPermissions(std::vector<std::string> permissions, ResultDone done) override;
    std::optional<SocialAccessToken> AccessToken() const override;
    void Graph(std::string path, GraphDone done) override;
    void AppRequest(SocialAppRequest request, ResultDone done) override;
    void AppInvite(std::string appLink, std::string previewImageUrl, ResultDone done) override;
    void ShareLink(SocialShare share, ResultDone done) override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum, const AnalyticsParams& params) override;
    void LogOut() override;
    void GetPicture(std::string url, WebCallback done) override;
    bool CallEntry(std::string_view name, std::string_view argument) override;
    void Poll() override;

private:
    struct Login;

    void FinishInit();
    void RestoreLogin();
    bool StartSession(const SocialAccount& account, std::vector<std::string> permissions, std::string& error);
    void AskDialog(std::shared_ptr<Login> login);
    void Answer(const std::shared_ptr<Login>& login, const SocialLoginReply& reply);
    void Deliver(ResultDone done, SocialResult result);
    const SocialAccount* Me() const;
    std::filesystem::path LoginFile() const { return config_.dataFolder / kLoginFile; }

    Config config_;
    const Clock& clock_;
    LaterQueue later_;
    SocialPictures pictures_;
    AnalyticsRecorder records_;
    SocialAccounts accounts_;
    SocialLoginDialog dialog_;
    bool initialized_ = false;
    bool initPending_ = false;
    std::optional<SocialAccessToken> token_;
    std::shared_ptr<Login> openLogin_;
    std::uint64_t requestCount_ = 0;
};

}  // namespace tartlet
