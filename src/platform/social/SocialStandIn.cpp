#include "platform/social/SocialStandIn.h"

#include "engine/Log.h"
#include "engine/core/Clock.h"
#include "platform/AtomicFile.h"
#include "platform/analytics/JsonRecord.h"
#include "platform/social/SocialGraph.h"
#include "protocol/SocialToken.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tartlet {
namespace {

constexpr std::array<std::string_view, 3> kKnownPermissions = {"public_profile", "email", "user_friends"};
constexpr std::array<std::string_view, 4> kHostEntries = {"SAPIInit", "GetFriendsVK", "SucsessSendGift", "ShowPanel"};
constexpr std::string_view kAccountLine = "account=";
constexpr std::string_view kPermissionsLine = "permissions=";

bool IsKnownPermission(std::string_view permission) {
    return std::find(kKnownPermissions.begin(), kKnownPermissions.end(), permission) != kKnownPermissions.end();
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (comma != 0) items.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined.push_back(',');
        joined.append(item);
    }
    return joined;
}

SocialResult Failure(std::string error) {
    return {std::move(error), false, {}};
}

/// A raw result text, built member by member.
template <typename Fill>
std::string RawOf(Fill fill) {
    JsonRecord raw;
    fill(raw);
    return raw.Line();
}

}  // namespace

struct SocialStandIn::Login {
    SocialStandIn* owner = nullptr;  // cleared when the stand-in goes first
    std::vector<std::string> permissions;
    ResultDone done;
};

SocialStandIn::SocialStandIn(Config config, WebClient* web, const Clock& clock)
    : config_(std::move(config)),
      clock_(clock),
      pictures_(config_.artFolder, web, later_),
      records_(JsonLinesFile(config_.dataFolder / kRecordFile, config_.recordLimits), clock) {}

SocialStandIn::~SocialStandIn() {
    if (openLogin_) openLogin_->owner = nullptr;
}

void SocialStandIn::Init(Done onInit, std::function<void(bool shown)> /*onHideGame: no overlay on the desktop*/) {
    if (!initialized_ && !initPending_) Log::Info("SocialStandIn - starting");
    initPending_ = true;
    later_.Add([this, onInit = std::move(onInit)] {
        if (!initialized_) FinishInit();
        if (onInit) onInit();
    });
}

void SocialStandIn::FinishInit() {
    std::string error;
    if (auto loaded = SocialAccounts::Load(config_.accountsFile, error)) {
        accounts_ = std::move(*loaded);
        Log::Info("SocialStandIn - {} test accounts", accounts_.all().size());
    } else {
        Log::Error("SocialStandIn - no test accounts, nobody can log in: {}", error);
    }
    if (config_.secret.empty()) Log::Warning("SocialStandIn - social.standIn.secret is empty: no login can be made");
    initialized_ = true;
    initPending_ = false;
    RestoreLogin();
}

void SocialStandIn::RestoreLogin() {
    const AtomicFile::ReadResult read = AtomicFile::Read(LoginFile());
    if (!read.exists) return;
    std::string accountId;
    std::vector<std::string> permissions;
    std::string_view rest = read.contents;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.starts_with(kAccountLine)) accountId = line.substr(kAccountLine.size());
        if (line.starts_with(kPermissionsLine)) permissions = SplitList(line.substr(kPermissionsLine.size()));
    }
    const SocialAccount* account = accounts_.Find(accountId);
    if (!account) {
        if (accounts_.all().empty()) return;  // the accounts did not load: keep the login for a start that can
        Log::Warning("SocialStandIn - the remembered account is no longer a test account; forgotten");
        std::error_code ignored;
        std::filesystem::remove(LoginFile(), ignored);
        return;
    }
    std::string error;
    if (!StartSession(*account, std::move(permissions), error)) {
        // The file stays: a later start with a secret logs in again.
        Log::Warning("SocialStandIn - not logged in again: {}", error);
        return;
    }
    Log::Info("SocialStandIn - logged in again as {}", account->id);
}

bool SocialStandIn::StartSession(const SocialAccount& account, std::vector<std::string> permissions,
                                 std::string& error) {
    const double now = clock_.UnixSeconds();
    const auto expiry = static_cast<std::int64_t>(std::floor(now + config_.tokenLifetimeSeconds));
    std::string text = SocialToken::Make(account.id, expiry, config_.secret);
    if (text.empty()) {
        error = "no token can be made (is social.standIn.secret set?)";
        return false;
    }
    token_ = SocialAccessToken{std::move(text), account.id, static_cast<double>(expiry), std::move(permissions)};
    return true;
}

bool SocialStandIn::IsLoggedIn() const {
    return token_ && clock_.UnixSeconds() < token_->expiresAtUnixSeconds;
}

std::optional<SocialAccessToken> SocialStandIn::AccessToken() const {
    return IsLoggedIn() ? token_ : std::nullopt;
}

const SocialAccount* SocialStandIn::Me() const {
    if (!token_ || !IsLoggedIn()) return nullptr;
    return accounts_.Find(token_->userId);
}

void SocialStandIn::ActivateApp() {
    records_.Record("activateApp");
}

void SocialStandIn::LogInWithReadPermissions(std::vector<std::string> permissions, ResultDone done) {
    if (!initialized_) return Deliver(std::move(done), Failure("the social network is not initialised"));
    if (token_ && IsLoggedIn()) {
        for (std::string& permission : permissions) {
            auto& granted = token_->permissions;
            if (IsKnownPermission(permission) && std::find(granted.begin(), granted.end(), permission) == granted.end())
                granted.push_back(std::move(permission));
        }
        return Deliver(std::move(done), {{}, false, RawOf([&](JsonRecord& raw) {
                                             raw.Text("user_id", token_->userId);
                                             raw.Texts("granted_permissions", token_->permissions);
                                         })});
    }
    if (openLogin_) return Deliver(std::move(done), Failure("a login is already open"));
    openLogin_ = std::make_shared<Login>(Login{this, std::move(permissions), std::move(done)});
    later_.Add([this, login = openLogin_] { AskDialog(login); });
}

void SocialStandIn::AskDialog(std::shared_ptr<Login> login) {
    if (login != openLogin_) return;
    if (!dialog_) {
        const std::string& id = !config_.defaultAccount.empty() ? config_.defaultAccount
                                : accounts_.all().empty()       ? std::string()
                                                                : accounts_.all().front().id;
        if (id.empty()) return Answer(login, {SocialLoginReply::Kind::Fail, "there are no test accounts"});
        return Answer(login, {SocialLoginReply::Kind::Accept, id});
    }
    SocialLoginPrompt prompt;
    prompt.permissions = login->permissions;
    for (const SocialAccount& account : accounts_.all()) {
        prompt.accounts.push_back({account.id,
                                   account.firstName + (account.lastName.empty() ? "" : " ") + account.lastName,
                                   account.picture});
    }
    std::weak_ptr<Login> target = login;
    dialog_(prompt, SocialLoginAnswer([target](SocialLoginReply reply) {
                if (auto login = target.lock(); login && login->owner) login->owner->Answer(login, reply);
            }));
}

void SocialStandIn::Answer(const std::shared_ptr<Login>& login, const SocialLoginReply& reply) {
    if (login != openLogin_) return;
    openLogin_.reset();
    login->owner = nullptr;
    switch (reply.kind) {
    case SocialLoginReply::Kind::Cancel:
        Log::Info("SocialStandIn - login cancelled");
        return Deliver(std::move(login->done), {{}, true, RawOf([](JsonRecord& raw) { raw.Flag("cancelled", true); })});
    case SocialLoginReply::Kind::Fail:
        Log::Info("SocialStandIn - login failed");
        return Deliver(std::move(login->done), Failure(reply.value.empty() ? "the login failed" : reply.value));
    case SocialLoginReply::Kind::Accept: break;
    }
    const SocialAccount* account = accounts_.Find(reply.value);
    if (!account) return Deliver(std::move(login->done), Failure("unknown test account"));
    std::vector<std::string> granted, declined;
    for (std::string& permission : login->permissions) {
        (IsKnownPermission(permission) ? granted : declined).push_back(std::move(permission));
    }
    std::string error;
    if (!StartSession(*account, granted, error)) return Deliver(std::move(login->done), Failure(error));
    std::string memory =
        std::string(kAccountLine) + account->id + "\n" + std::string(kPermissionsLine) + JoinList(granted) + "\n";
    if (!AtomicFile::Write(LoginFile(), memory, error)) {
        Log::Warning("SocialStandIn - the login will not be remembered: {}", error);
    }
    Log::Info("SocialStandIn - logged in as {}", account->id);
    Deliver(std::move(login->done), {{}, false, RawOf([&](JsonRecord& raw) {
                                         raw.Text("user_id", account->id);
                                         raw.Texts("granted_permissions", granted);
                                         raw.Texts("declined_permissions", declined);
                                     })});
}

void SocialStandIn::Graph(std::string path, GraphDone done) {
    SocialGraphReply reply;
    if (!initialized_) {
        reply.error = "the social network is not initialised";
    } else if (const SocialAccount* me = Me()) {
        reply = SocialGraph::Answer(
            path, accounts_, *me, [](const SocialAccount& account) { return SocialPictures::UrlOf(account.picture); });
    } else {
        reply.error = "not logged in";
    }
    later_.Add([done = std::move(done), reply = std::move(reply)] {
        if (done) done(reply);
    });
}

void SocialStandIn::AppRequest(SocialAppRequest request, ResultDone done) {
    const SocialAccount* me = Me();
    if (!me) return Deliver(std::move(done), Failure("not logged in"));
    const std::string id = std::to_string(++requestCount_);
    records_.Record("appRequest", [&](JsonRecord& line) {
        line.Text("request", id);
        line.Text("from", me->id);
        line.Texts("to", request.to);
        line.Int("maxRecipients", request.maxRecipients);
        line.Text("title", request.title);
        line.Text("message", request.message);
        line.Text("data", request.data);
    });
    Deliver(std::move(done), {{}, false, RawOf([&](JsonRecord& raw) {
                                  raw.Text("request", id);
                                  raw.Texts("to", request.to);
                              })});
}

void SocialStandIn::AppInvite(std::string appLink, std::string previewImageUrl, ResultDone done) {
    if (!initialized_) return Deliver(std::move(done), Failure("the social network is not initialised"));
    const SocialAccount* me = Me();
    records_.Record("appInvite", [&](JsonRecord& line) {
        line.TextOrNull("from", me ? std::optional<std::string>(me->id) : std::nullopt);
        line.Text("appLink", appLink);
        line.Text("previewImage", previewImageUrl);
    });
    Deliver(std::move(done), {{}, false, RawOf([](JsonRecord& raw) { raw.Flag("didComplete", true); })});
}

void SocialStandIn::ShareLink(SocialShare share, ResultDone done) {
    const SocialAccount* me = Me();
    if (!me) return Deliver(std::move(done), Failure("not logged in"));
    const std::string postId = me->id + "_" + std::to_string(++requestCount_);
    records_.Record("shareLink", [&](JsonRecord& line) {
        line.Text("postId", postId);
        line.Text("from", me->id);
        line.Text("contentUrl", share.contentUrl);
        line.Text("title", share.title);
        line.Text("description", share.description);
        line.Text("pictureUrl", share.pictureUrl);
    });
    Deliver(std::move(done), {{}, false, RawOf([&](JsonRecord& raw) { raw.Text("postId", postId); })});
}

void SocialStandIn::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                const AnalyticsParams& params) {
    records_.Record("appEvent", [&](JsonRecord& line) {
        line.Text("name", name);
        if (valueToSum) {
            line.Number("valueToSum", *valueToSum);
        } else {
            line.Null("valueToSum");
        }
        line.Params("params", params);
    });
}

void SocialStandIn::LogOut() {
    const bool was = token_.has_value();
    token_.reset();
    std::error_code ignored;
    std::filesystem::remove(LoginFile(), ignored);
    if (was) Log::Info("SocialStandIn - logged out");
}

void SocialStandIn::GetPicture(std::string url, WebCallback done) {
    pictures_.Get(std::move(url), std::move(done));
}

bool SocialStandIn::CallEntry(std::string_view name, std::string_view argument) {
    if (std::find(kHostEntries.begin(), kHostEntries.end(), name) == kHostEntries.end()) {
        Log::Warning("SocialStandIn - no entry named '{}'", name.substr(0, 64));
        return false;
    }
    Log::Info("SocialStandIn - entry {} called ({} bytes); no hosting page here, nothing to do", name, argument.size());
    return true;
}

void SocialStandIn::Poll() {
    later_.Run();
}

void SocialStandIn::Deliver(ResultDone done, SocialResult result) {
    later_.Add([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

}  // namespace tartlet
