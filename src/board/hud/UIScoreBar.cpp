/*
 * Score changes and star thresholds take separate paths through this code. The statistic's
 * callback only stores a value, and OnFrame turns it into one slide effect. The level's threshold
 * text is parsed into Requirement objects, and each completion raises the star count and lights
 * the star at that count. OnCreated fills the references that OnStarted and OnFrame rely on. The
 * score callback is registered on enabling and dropped on disabling, while the requirements are
 * released only on destruction.
 */
#include "board/hud/UIScoreBar.h"

#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/UIEffects.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "match3/level/Requirement.h"
#include "match3/levels/LevelManager.h"

#include <charconv>
#include <string_view>

namespace {
constexpr std::string_view kScoreTerm = "t_score";
constexpr std::string_view kStarsStat = "t_stars";
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// Requirement, and a unique_ptr needs the complete type to delete it.
UIScoreBar::UIScoreBar() = default;
UIScoreBar::~UIScoreBar() = default;

void UIScoreBar::Describe(tartlet::Schema<UIScoreBar>& schema) {
    schema.Field("slider", &UIScoreBar::slider);
    schema.Field("stars", &UIScoreBar::stars);
    schema.Field("starsActive", &UIScoreBar::starsActive);
}

void UIScoreBar::OnCreated() {
    if (!slider) slider = object().GetComponentInChildren<tartlet::Slider>(true);
    if (slider) slider->SetValueWithoutNotify(0);
    if (!stars) stars = object().Find("Stars");
    if (!starsActive) starsActive = object().Find("StarsActive");
    effectProc = object().GetComponent<Fx::EffectProc>();
    if (!effectProc) effectProc = object().AddComponent<Fx::EffectProc>();
    // The lit stars start hidden whatever state the scene saved them in; OnStarComplete shows them
    // one by one.
    if (starsActive) {
        for (const auto& child : starsActive->children()) child->SetActive(false);
    }
}

// Strict on purpose of the all-or-nothing result: one bad part empties the whole list. "1000;
// 3000;5000" gives {1000, 3000, 5000}, since spaces around a part are trimmed. "1000;3000" is too
// short, and "1000;3000;5000;" fails on the empty part after the last separator.
std::vector<float> UIScoreBar::ParseThresholds(const std::string& text) {
    std::vector<float> out;
    std::string_view rest = text;
    while (true) {
        const std::size_t cut = rest.find(';');
        std::string_view part = rest.substr(0, cut);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        float value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check refuses a part with trailing characters, such as "30x", which from_chars
        // alone would accept as 30.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return {};
        out.push_back(value);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    // The last threshold becomes the slider's maximum and the divisor for the mark positions, so
    // it must be above zero.
    if (out.size() != kStars || out.back() <= 0) return {};
    return out;
}

void UIScoreBar::OnStarted() {
    const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!data) return;
    const std::vector<float> thresholds = ParseThresholds(data->starsScore);
    if (thresholds.empty()) {
        tartlet::Log::Warning("UIScoreBar - the level's star thresholds are not three numbers: {}", data->starsScore);
        if (stars) stars->SetActive(false);
        return;
    }
    const float maximum = thresholds.back();
    if (slider) slider->SetRange(0, maximum);
    auto* row = stars ? stars->GetComponent<tartlet::Rect>() : nullptr;
    const float width = row ? row->size().x : 0;
    // Marks are placed in proportion to the last threshold: with a row 300 wide and 1000;3000;5000
    // they land at 60, 180 and 300. A missing mark does not stop its requirement from being made.
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        if (stars && k < stars->children().size()) {
            if (auto* mark = stars->children()[k]->GetComponent<tartlet::Rect>())
                mark->anchoredPosition({width * thresholds[k] / maximum, 0});
        }
        auto req = std::make_unique<Requirement>(std::string(kScoreTerm), thresholds[k]);
        // Subscribed before Init, so a completion raised during Init would still reach the bar.
        req->OnComplete.Add(this, &UIScoreBar::OnStarComplete);
        req->Init(this);
        starsReq.push_back(std::move(req));
    }
}

void UIScoreBar::OnEnabled() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst())
        listener_ = stats->RegisterCallback(kScoreTerm, [this](float value) { OnChangeScore(value); }, this);
}

void UIScoreBar::OnDisabled() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst(); stats && listener_)
        stats->UnregisterCallback(kScoreTerm, listener_);
    // Zero marks "not registered", so a later disabling without a registration does not unregister
    // a stale id.
    listener_ = 0;
}

void UIScoreBar::OnChangeScore(float value) {
    curValue = value;
}

void UIScoreBar::OnFrame() {
    // 0 means nothing pending: a score of exactly 0 does not move the bar.
    if (curValue == 0 || !slider) return;
    // Drops a slide still under way, so that two effects never pull the slider to different
    // values.
    effectProc->ClearEffects();
    effectProc->AddEffect(std::make_shared<Fx::UISliderFx>(*slider, kSlideTime, curValue));
    curValue = 0;
}

void UIScoreBar::OnStarComplete(Requirement& req) {
    // Unsubscribing first lets each requirement count for one star at most.
    req.OnComplete.Remove(this, &UIScoreBar::OnStarComplete);
    GameStatistic::SendVar(StatID::Stars, 1);
    Exp::Info::Statistic* stats = GameStatistic::inst();
    const int lit = stats ? static_cast<int>(stats->GetStatValue(kStarsStat)) : 0;
    // The star is chosen by the count read back after the send, not by which threshold completed:
    // a count of 1 gives child 0, a count of 3 gives child 2. Without statistics the index is -1
    // and nothing lights.
    const int k = lit - 1;
    if (!starsActive || k < 0 || k >= static_cast<int>(starsActive->children().size())) return;
    tartlet::Object& star = *starsActive->children()[k];
    star.SetActive(true);
    if (!stars || k >= static_cast<int>(stars->children().size())) return;
    const glm::vec3 marker = stars->children()[k]->position();
    // The star flies from the last removal to its marker; without the effects director it is there.
    star.position(marker);
    Fx::FxManager::ShowStar(star, marker);
}

void UIScoreBar::OnDestroyed() {
    for (const auto& req : starsReq) req->Release();
}

TARTLET_COMPONENT(UIScoreBar)
