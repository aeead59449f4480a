/*
 * Turns the saved lives times into short texts and switches objects by the unlimited-lives state.
 * The next-life label is redrawn every late frame from the save's timer and also closes the map's
 * out-of-lives panel once no timer runs. The unlimited-lives label and the switched objects work
 * from a repeating Refresh instead, and both ask UnlimitedLifesController whether a window runs.
 * Nothing here changes the save.
 */
#include "meta/lives/LivesLabels.h"

#include "core/panels/UIBasePanel.h"
#include "core/save/GameSave.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"
#include "meta/lives/UnlimitedLifesController.h"
#include "meta/map/UIMap.h"

#include <cmath>

namespace tartlet {
namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 3600;

/// "a:bb", the second part with two digits.
std::string Pair(long long first, long long second) {
    std::string tail = std::to_string(second);
    if (tail.size() < 2) tail.insert(0, 1, '0');
    return std::to_string(first) + ":" + tail;
}

}  // namespace

void UIGotLifeTime::Describe(Schema<UIGotLifeTime>& schema) {
    schema.Field("target", &UIGotLifeTime::target);
}

void UIGotLifeTime::OnCreated() {
    if (!target) target = object().GetComponent<Text>();
}

// Fractions are cut and a time already past shows as zero: 125.9 gives "2:05", -3 gives "0:00".
// Minutes are not carried into hours, so 3700 gives "61:40".
std::string UIGotLifeTime::MinutesSeconds(double seconds) {
    long long whole = std::max(0LL, static_cast<long long>(seconds));
    return Pair(whole / kMinute, whole % kMinute);
}

void UIGotLifeTime::OnLateFrame() {
    if (!GameSave::inst || !target) return;
    // The minimum date stands for "no timer running", not for a real time, so it must be caught
    // before the subtraction below.
    if (GameSave::inst->timeNextLife == DateTime::MinValue()) {
        const Terms* terms = engine().Service<Terms>();
        auto full = terms ? terms->Find("LiveFull") : std::nullopt;
        target->text(full ? *full : "Full");
        // This runs each frame, so the panel is hidden only while it is visible.
        if (UIMap::current && UIMap::current->noMoreLivesPanel && UIMap::current->noMoreLivesPanel->visible()) {
            UIMap::current->noMoreLivesPanel->Hide();
        }
        return;
    }
    target->text(MinutesSeconds(GameSave::inst->timeNextLife.SecondsSince(engine().clock().Now())));
}

void UIUnlimitedTime::Describe(Schema<UIUnlimitedTime>& schema) {
    schema.Field("target", &UIUnlimitedTime::target);
    schema.Operation("Refresh", &UIUnlimitedTime::Refresh);
}

void UIUnlimitedTime::OnCreated() {
    if (!target) target = object().GetComponent<Text>();
}

// 5400 seconds give "1:30" as hours and minutes, 90000 give "25:00", and 3599 give "59:59" as
// minutes and seconds. The last fraction of a second still shows "0:00"; the empty text comes only
// at zero or below.
std::string UIUnlimitedTime::Left(double seconds) {
    if (seconds <= 0) return {};
    long long whole = static_cast<long long>(seconds);
    if (whole >= kHour) return Pair(whole / kHour, whole % kHour / kMinute);
    return Pair(whole / kMinute, whole % kMinute);
}

void UIUnlimitedTime::Refresh() {
    if (!target) return;
    if (!UnlimitedLifesController::IsUnlimited() || !GameSave::inst) {
        // Clears the label, so the last countdown does not stay on screen after the window ends.
        target->text({});
        return;
    }
    target->text(Left(GameSave::inst->unlimEndTime().SecondsSince(engine().clock().Now())));
}

void UIIsUnlimitedLifes::Describe(Schema<UIIsUnlimitedLifes>& schema) {
    schema.Field("changedObject", &UIIsUnlimitedLifes::changedObject);
    schema.Field("whileRunning", &UIIsUnlimitedLifes::whileRunning);
    schema.Operation("Refresh", &UIIsUnlimitedLifes::Refresh);
}

void UIIsUnlimitedLifes::Refresh() {
    // Comparing the two flags serves both directions: with whileRunning false, the object is
    // active when IsUnlimited is false.
    if (changedObject) changedObject->SetActive(UnlimitedLifesController::IsUnlimited() == whileRunning);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIGotLifeTime, "UIGotLifeTime")
TARTLET_COMPONENT_NAMED(tartlet::UIUnlimitedTime, "UIUnlimitedTime")
TARTLET_COMPONENT_NAMED(tartlet::UIIsUnlimitedLifes, "UIIsUnlimitedLifes")
TARTLET_COMPONENT_NAMED(tartlet::UINoUnlimitedLifes, "UINoUnlimitedLifes")
