/*
 * Turns analytics calls into static calls on the platform's bridge. AppOpen has to come first: it
 * looks the bridge up and stores it on the running Analitics, where the id setters and SendEvent
 * find it through one shared guard. An event's parameters sit in three typed maps and are
 * flattened into three texts just before the call. A level attempt takes the same path, as its
 * record is first converted into such a parameter set.
 */
#include "online/analytics/BackOffice.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "online/Analitics.h"
#include "platform/Device.h"
#include "platform/analytics/BackOfficeBridge.h"

#include <cstdio>

namespace tartlet::BackOfficeSDK {

namespace {

constexpr std::int64_t kMinVerDateSeconds = 259200;  // three days after the start of 1970
constexpr int kDoubleDigits = 15;

std::string DoubleText(double value) {
    char text[64];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3, and 2.0
    // as 2. The longest result, with sign and exponent, fits the buffer easily.
    std::snprintf(text, sizeof text, "%.*g", kDoubleDigits, value);
    return text;
}

template <typename T, typename Show>
std::string Lines(const CustomParams::Map<T>& map, Show show) {
    std::string text;
    // Every entry ends with a line break, the last one too. The entries follow insertion order, so
    // type 1 and level_id 5 give the line type=1 and then level_id=5.
    for (const auto& [key, value] : map) text += key + "=" + show(value) + "\n";
    return text;
}

BridgeArgument TextOrNone(const std::optional<std::string>& text) {
    // A missing text travels as an empty variant and not as an empty string, so the receiving side
    // can tell the two apart.
    return text ? BridgeArgument(*text) : BridgeArgument(std::monostate{});
}

/// The bridge once AppOpen ran in this app; else logs the guard's line and gives nothing.
BackOfficeBridge* Opened(const char* operation) {
    // A missing Analitics counts as not opened, so callers need only the one null test.
    BackOfficeBridge* bridge = Analitics::inst ? Analitics::inst->backOfficeBridge : nullptr;
    if (!bridge) {
        Log::Info("[BackOffice][{}] Error: before sending an event, you need to call the method \"AppOpen\"",
                  operation);
    }
    return bridge;
}

BackOfficeBridge* Platform() {
    // Asks the engine directly, whether or not AppOpen has run. AppOpen and LogEnable use it; the
    // other calls go through Opened.
    return Analitics::inst ? Analitics::inst->engine().Service<BackOfficeBridge>() : nullptr;
}

/// The graphics device's vendor, one space, its name; without a renderer (a window-less run) the
/// platform's name stands for the device.
std::string DeviceText() {
    // Needs a running Analitics and doesn't test for it; AppOpen does so before it calls this.
    const Engine& engine = Analitics::inst->engine();
    if (const Graphics* graphics = engine.Service<Graphics>(); graphics && !graphics->deviceName.empty()) {
        return graphics->deviceVendor + " " + graphics->deviceName;
    }
    const Device* device = engine.Service<Device>();
    return device ? device->platformName() : std::string("unknown");
}

}  // namespace

std::int64_t CustomParams::GetLong(const std::string& key) const {
    const std::int64_t* found = Find(mapLong, key);
    // A missing key reads as 0, just like a stored 0; ContainsLong tells them apart. Integers and
    // flags share this map, so GetInt and GetBool read through here too.
    return found ? *found : 0;
}

double CustomParams::GetDouble(const std::string& key) const {
    const double* found = Find(mapDouble, key);
    return found ? *found : 0;
}

std::optional<std::string> CustomParams::GetString(const std::string& key) const {
    const auto* found = Find(mapString, key);
    // An empty result means either that the key is missing or that it was stored without a text;
    // ContainsString tells which.
    return found ? *found : std::nullopt;
}

std::string CustomParams::DoubleMap() const {
    return Lines(mapDouble, [](double value) { return DoubleText(value); });
}
std::string CustomParams::LongMap() const {
    return Lines(mapLong, [](std::int64_t value) { return std::to_string(value); });
}
std::string CustomParams::StringMap() const {
    // A key stored without a text is still written, as the key and an equals sign with nothing
    // after it.
    return Lines(mapString, [](const std::optional<std::string>& value) { return value.value_or(std::string()); });
}

std::int32_t LevelAttemptInfo::LevelVerDateInUnixTime() const {
    // The epoch takes the date's own kind, so both ends are read in the same way and no time zone
    // shift enters the difference.
    const DateTime epoch = DateTime::FromParts(1970, 1, 1, 0, 0, 0, LevelVerDate.kind());
    return static_cast<std::int32_t>((LevelVerDate.ticks() - epoch.ticks()) / DateTime::kTicksPerSecond);
}

CustomParams LevelAttemptInfo::toCustomParams() const {
    CustomParams params;
    params.PutInt("BundleVer", BundleVersion);
    params.PutString("ABGroup", ABGroup);
    params.PutBool("IsTutorial", IsTutorial);
    params.PutInt("TypeId", TypeId);
    params.PutInt("LevelId", LevelId);
    const std::int32_t goals[] = {Goal1, Goal2, Goal3, Goal4};
    const std::int32_t tiles[] = {TilesRec1, TilesRec2, TilesRec3, TilesRec4};
    for (int i = 0; i < 4; ++i) params.PutInt("Goal" + std::to_string(i + 1), goals[i]);
    for (int i = 0; i < 4; ++i) params.PutInt("TilesRec" + std::to_string(i + 1), tiles[i]);
    params.PutInt("StepsLim", StepsLim);
    params.PutBool("Completed", Completed);
    params.PutInt("AddSteps", AddSteps);
    params.PutInt("BoostsOnLvl", BoostsOnLvl);
    params.PutInt("BoostsBeforeLvl", BoostsBeforeLvl);
    params.PutInt("UnusedSteps", UnusedSteps);
    params.PutInt("GoldValue", GoldValue);
    params.PutInt("CoinsSpent", CoinsSpent);
    params.PutBool("NewDepositor", NewDepositor);
    params.PutDouble("Gross", Gross);
    // The unset marker is the smallest 32-bit value, so 0 and ordinary negative versions are still
    // sent. An unset version leaves the key out altogether.
    if (LevelVer != kUnsetVersion) params.PutInt("LevelVer", LevelVer);
    // The default date gives 0 seconds and is left out. The limit is strict, so a date exactly
    // three days after the start of 1970 is left out as well.
    if (LevelVerDateInUnixTime() > kMinVerDateSeconds) params.PutInt("LevelVerDate", LevelVerDateInUnixTime());
    return params;
}

void BackOffice::AppOpen(const std::string& appId, std::optional<std::string> gameUserId) {
    if (!Analitics::inst) return;
    BackOfficeBridge* bridge = Platform();
    // Stored even when it is null, so on a platform without the bridge the later calls stay closed
    // and log the guard's line.
    Analitics::inst->backOfficeBridge = bridge;
    if (!bridge) return;
    bridge->CallStatic(BackOfficeMethod::AppOpen, {appId, TextOrNone(gameUserId), DeviceText()});
}

void BackOffice::GameUserId(const std::string& userId) {
    if (BackOfficeBridge* bridge = Opened("GameUserId")) bridge->CallStatic(BackOfficeMethod::SetGameUserId, {userId});
}

void BackOffice::TrackerId(const std::string& trackerId) {
    if (BackOfficeBridge* bridge = Opened("TrackerId")) bridge->CallStatic(BackOfficeMethod::SetTrackerId, {trackerId});
}

void BackOffice::PushToken(const std::string& token) {
    if (BackOfficeBridge* bridge = Opened("PushToken")) bridge->CallStatic(BackOfficeMethod::SetPushToken, {token});
}

void BackOffice::Referrer(const std::string& referrer) {
    if (BackOfficeBridge* bridge = Opened("Referrer")) bridge->CallStatic(BackOfficeMethod::SetReferrer, {referrer});
}

void BackOffice::LogEnable(bool on) {
    // No guard: it also works before AppOpen, without keeping the bridge.
    BackOfficeBridge* bridge =
        Analitics::inst && Analitics::inst->backOfficeBridge ? Analitics::inst->backOfficeBridge : Platform();
    if (bridge) bridge->CallStatic(BackOfficeMethod::SetLogEnable, {on});
}

void BackOffice::SendEvent(const std::string& eventName, const CustomParams* params) {
    BackOfficeBridge* bridge = Opened("SendEvent");
    if (!bridge) return;
    // Null parameters send three empty variants, whereas an empty set sends three empty texts.
    // Either way the call has four arguments.
    if (!params) {
        bridge->CallStatic(BackOfficeMethod::SendEvent,
                           {eventName, std::monostate{}, std::monostate{}, std::monostate{}});
        return;
    }
    bridge->CallStatic(BackOfficeMethod::SendEvent,
                       {eventName, params->DoubleMap(), params->LongMap(), params->StringMap()});
}

void BackOffice::LevelAttempt(const LevelAttemptInfo& info) {
    const CustomParams params = info.toCustomParams();
    // Passing the address of a local is fine here, because SendEvent turns the parameters into
    // texts before it returns.
    SendEvent("EventsLevelAttempts", &params);
}

}  // namespace tartlet::BackOfficeSDK
