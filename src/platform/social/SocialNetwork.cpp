#include "platform/social/SocialNetwork.h"

#include "engine/Log.h"
#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecorders.h"
#include "platform/social/NoSocialNetwork.h"
#include "platform/social/SocialStandIn.h"

#include <algorithm>

namespace tartlet {
namespace {

constexpr std::string_view kDefaultAccountsFile = "data/social/accounts.yaml";
constexpr int kDefaultTokenDays = 60;
constexpr int kMaxTokenDays = 365;
constexpr double kSecondsPerDay = 24.0 * 3600;

}  // namespace

std::unique_ptr<SocialNetwork> SocialNetwork::FromSettings(const Settings& settings,
                                                           const std::filesystem::path& assetRoot,
                                                           const std::filesystem::path& dataFolder, WebClient* web,
                                                           const Clock& clock) {
    if (!settings.GetBool("social.standIn")) {
        Log::Info("SocialNetwork - none (social.standIn is off)");
        return std::make_unique<NoSocialNetwork>(web);
    }
    SocialStandIn::Config config;
    const std::filesystem::path accounts = settings.GetString("social.standIn.accounts", kDefaultAccountsFile);
    config.accountsFile = accounts.is_absolute() ? accounts : assetRoot / accounts;
    config.artFolder = assetRoot / "art";
    config.dataFolder = dataFolder;
    config.secret = settings.GetString("social.standIn.secret");
    const int days = std::clamp(settings.GetInt("social.standIn.tokenDays", kDefaultTokenDays), 1, kMaxTokenDays);
    config.tokenLifetimeSeconds = days * kSecondsPerDay;
    config.defaultAccount = settings.GetString("social.standIn.account");
    config.recordLimits = AnalyticsRecorders::LimitsFrom(settings);
    Log::Info("SocialNetwork - the stand-in with its test accounts (social.standIn is on)");
    return std::make_unique<SocialStandIn>(std::move(config), web, clock);
}

}  // namespace tartlet
