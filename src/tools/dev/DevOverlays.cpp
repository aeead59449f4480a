// The developer panel, the frame counter and the text loader.
#include "tools/dev/DevOverlays.h"

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestControllers.h"
#include "meta/crown/CrownController.h"
#include "meta/daily/DailyPanel.h"
#include "meta/map/UIMap.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>

void UIDebug::Describe(tartlet::Schema<UIDebug>& schema) {
    schema.Field("DayNumber", &UIDebug::DayNumber);
    schema.Field("MoneyNumber", &UIDebug::MoneyNumber);
    schema.Field("panel", &UIDebug::panel);
    schema.Field("tab", &UIDebug::tab);
    schema.Operation("GetLeftChest", &UIDebug::GetLeftChest);
    schema.Operation("GetRightChest", &UIDebug::GetRightChest);
    schema.Operation("BeginHat", &UIDebug::BeginHat);
    schema.Operation("EndHat", &UIDebug::EndHat);
    schema.Operation("BeginDaily", &UIDebug::BeginDaily);
    schema.Operation("GetMoney", &UIDebug::GetMoney);
    schema.Operation("Open", &UIDebug::Open);
    schema.Operation("Close", &UIDebug::Close);
}
TARTLET_COMPONENT(UIDebug)

void UIFraps::Describe(tartlet::Schema<UIFraps>& schema) {
    schema.Field("text", &UIFraps::text);
    schema.Field("developerOnly", &UIFraps::developerOnly);
}
TARTLET_COMPONENT(UIFraps)

TARTLET_COMPONENT(ServerMap)

namespace {

constexpr const char* kDeveloperSetting = "developer";

// Without a settings service this counts as an ordinary run, so developer tools stay off by
// default.
bool DeveloperRun(tartlet::Engine& engine) {
    const auto* settings = engine.Service<tartlet::Settings>();
    return settings && settings->GetBool(kDeveloperSetting);
}

// Accepts a field only when its whole text is one int. "12" and "-5" pass; "12a" fails because
// parsing stops before the end, and "+5", " 5", an empty text and a number too large for int fail
// as well. The empty result keeps a bad entry distinct from a typed 0.
std::optional<int> Whole(const tartlet::Ref<tartlet::InputField>& input) {
    if (!input) return std::nullopt;
    const std::string& text = input->text();
    int value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size()) return std::nullopt;
    return value;
}

constexpr std::string_view kLoaderFolder = "ossik/";
constexpr int kNoCacheRange = 10000;  // a random query keeps caches from answering

}  // namespace

// ---- developer panel

void UIDebug::OnCreated() {
    // Outside a developer run the whole object goes, not just this component, so nothing of the
    // panel is left to open.
    if (!DeveloperRun(engine())) engine().Destroy(&object());
}

void UIDebug::Open() {
    // Panel and tab are switched as a pair, so one shows while the other is hidden; Close does the
    // reverse. Either reference may be unset.
    if (panel) panel->SetActive(true);
    if (tab) tab->SetActive(false);
}

void UIDebug::Close() {
    if (panel) panel->SetActive(false);
    if (tab) tab->SetActive(true);
}

void UIDebug::GetLeftChest() {
    if (tartlet::HappyChestController::inst) tartlet::HappyChestController::inst->DebugGetChest();
}

void UIDebug::GetRightChest() {
    if (tartlet::StarChestController::inst) tartlet::StarChestController::inst->DebugGetChest();
}

void UIDebug::BeginHat() {
    if (tartlet::CrownController::inst) tartlet::CrownController::inst->DebugCrowns();
}

void UIDebug::EndHat() {
    if (tartlet::CrownController::inst) tartlet::CrownController::inst->EndCrowns();
}

void UIDebug::BeginDaily() {
    std::optional<int> day = Whole(DayNumber);
    tartlet::UIMap* map = tartlet::UIMap::current.get();
    // The cast gives null when the map has no daily panel or holds another type there, and the
    // button then does nothing, as it does for an unreadable day.
    auto* daily = map ? dynamic_cast<tartlet::DailyPanel*>(map->dailyPanel.get()) : nullptr;
    if (day && daily) daily->SetDay(*day, true);
}

void UIDebug::GetMoney() {
    std::optional<int> coins = Whole(MoneyNumber);
    // The entry is added to the current balance and doesn't replace it: 200 with "50" typed asks
    // for 250, and "-50" asks for 150.
    if (coins && GameSave::inst) GameSave::inst->numMoney(GameSave::inst->numMoney() + *coins);
}

// ---- frame counter

void UIFraps::OnCreated() {
    // With developerOnly off the counter stays in ordinary runs too.
    if (developerOnly && !DeveloperRun(engine())) engine().Destroy(&object());
}

void UIFraps::OnStarted() {
    // A text assigned in the scene wins; otherwise the one on the same object is used.
    if (!text) text = object().GetComponent<tartlet::Text>();
    fps = 0;
    // Starts the first window now; left at an older time, it would close early with too few
    // frames.
    lastTime = engine().time().unscaledTime;
}

void UIFraps::OnFrame() {
    ++fps;
    // The unscaled clock keeps a window at one real second even when the toolbar or the bot
    // changes the time scale.
    const double now = engine().time().unscaledTime;
    if (now - lastTime < 1.0) return;
    lastTime = now;
    if (text) {
        text->text(fmt::format("fps: {}", fps));
        text->colour(fps >= kGoodFps ? tartlet::Colour::Rgb(0x2fa84f) : tartlet::Colour::Rgb(0xd23c3c));
    }
    // Cleared even when there is no text, so each window counts only its own frames.
    fps = 0;
}

// ---- text loader

tartlet::Routine ServerMap::Load(OnLoadEvent callback, std::string path) {
    tartlet::Engine& engine = tartlet::Engine::current();
    const auto* settings = engine.Service<tartlet::Settings>();
    // The random number is appended to the digits 12, so path "a" with 345 drawn ends in
    // "a.txt?p=12345". Without settings the host part is empty.
    const std::string address = fmt::format("{}{}{}.txt?p=12{}", settings ? settings->GetString("web.host") : "",
                                            kLoaderFolder, path, engine.random().Range(0, kNoCacheRange + 1));
    tartlet::Log::Info("Load from {}", address);
    tartlet::WebClient* web = engine.Service<tartlet::WebClient>();
    if (!web) {
        tartlet::Log::Warning("ServerMap - no web client");
        co_return;
    }
    struct Answer {
        bool done = false;
        tartlet::WebResponse response;
    };
    // Shared between this routine and the request's callback: if the routine is dropped while it
    // waits, a late answer still has valid memory to write to.
    auto answer = std::make_shared<Answer>();
    web->Get(address, [answer](const tartlet::WebResponse& response) {
        answer->response = response;
        // Set after the response is stored, since the wait below ends on this flag and the body is
        // read right after it.
        answer->done = true;
    });
    co_await tartlet::Until([answer] { return answer->done; });
    // A failed request carries no file: it stops here instead of reaching the callback.
    if (!answer->response.ok()) {
        tartlet::Log::Warning("ServerMap - loading {} failed: {}", address, answer->response.error);
        co_return;
    }
    // Catches a not-found page delivered as a successful answer. The text is searched for anywhere
    // in the body, so a file containing it is refused too.
    if (answer->response.body.find("404 Not Found") != std::string::npos) {
        tartlet::Log::Warning("Load Map fail this version not found");
        co_return;
    }
    // Reached only with a usable body. On each failure above, the routine ends without calling
    // back, so a caller can't count on the callback to learn that loading is over.
    if (callback) callback(answer->response.body);
    tartlet::Log::Info("Load Map");
}
