/*
 * Runs a race over a distance against the clock: taps raise a speed that fades, and the speed eats
 * up the remaining distance. StartTraning resets the round, OnFrame advances it, and either end,
 * clock or distance, goes to ShowWinTraningPanel, which tells win from loss by the time left. That
 * step clears `isTraning`, so a round is settled and rewarded once. HideWinTraningPanel then
 * brings back the buttons that the start hid.
 */
#include "pet/games/Tranung.h"

#include "core/stats/GameStatistic.h"
#include "core/text/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/data/Readers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pet/needs/OssikLevelManager.h"
#include "pet/needs/TimeManager.h"

#include <fmt/format.h>
#include <cmath>

namespace tartlet {

void Tranung::Describe(Schema<Tranung>& schema) {
    schema.Field("myAnimator", &Tranung::myAnimator);
    schema.Field("mySlider", &Tranung::mySlider);
    schema.Field("TraningWindow", &Tranung::TraningWindow);
    schema.Field("WinTraningPanel", &Tranung::WinTraningPanel);
    schema.Field("GameOwer", &Tranung::GameOwer);
    schema.Field("NewLabel", &Tranung::NewLabel);
    schema.Field("btnStartTraining", &Tranung::btnStartTraining);
    schema.Field("btnGameBall", &Tranung::btnGameBall);
    schema.Field("textDistance", &Tranung::textDistance);
    schema.Field("textTimerGame", &Tranung::textTimerGame);
    schema.Field("timeText", &Tranung::timeText);
    schema.Field("speedText", &Tranung::speedText);
    schema.Field("recordText", &Tranung::recordText);
    schema.Operation("OssikAddSpeed", &Tranung::OssikAddSpeed);
    schema.Operation("StartTraning", &Tranung::StartTraning);
    schema.Operation("ClearTraining", &Tranung::ClearTraining);
    schema.Operation("HideWinTraningPanel", &Tranung::HideWinTraningPanel);
}

// Writes a number without padding zeros: at two decimals 12.50 becomes "12.5", 0.50 becomes ".5"
// and -0.50 becomes "-.5". Zero gives an empty string, so a caller that wants a visible 0 has to
// pass it itself.
std::string Tranung::Format(float value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Without a point the zeros belong to the number: 10 at no decimals stays "10".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "0" || text == "-0") return "";
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

void Tranung::Show(Text* text, const char* term, const char* fallback, const std::string& number) const {
    if (!text) return;
    std::string pattern;
    // The fallback serves as the pattern when the term has no text, so the label is filled either
    // way.
    if (!Localization::TryGetText(term, pattern)) pattern = fallback;
    text->text(tartlet::Format(pattern, number));
}

void Tranung::StartTraning() {
    distance = kDistance;
    timerGame = kTime;
    mySpeed = 0;
    isTraning = true;
    isShowWindow = false;
    if (TraningWindow) TraningWindow->SetActive(true);
    if (WinTraningPanel) WinTraningPanel->SetActive(false);
    if (btnStartTraining) btnStartTraining->SetActive(false);
    if (btnGameBall) btnGameBall->SetActive(false);
    if (myAnimator) myAnimator->Play("Wheal");
}

void Tranung::OssikAddSpeed() {
    if (!isTraning || isShowWindow) return;
    // Checked before adding, so the last tap may carry the speed past `kTopSpeed` by less than one
    // `kTapSpeed`.
    if (mySpeed < kTopSpeed) mySpeed += kTapSpeed;
}

// Ends the round without a result: no panel, reward or record.
void Tranung::ClearTraining() {
    if (myAnimator) myAnimator->speed(1);
    isTraning = false;
}

void Tranung::HideWinTraningPanel() {
    if (WinTraningPanel) WinTraningPanel->SetActive(false);
    if (btnStartTraining) btnStartTraining->SetActive(true);
    if (btnGameBall) btnGameBall->SetActive(true);
}

void Tranung::OnFrame() {
    if (!isTraning) return;
    const float dt = engine().time().deltaTime;
    if (timerGame > 0) {
        timerGame -= dt;
        Show(textTimerGame.get(), "trainingTimeText", "{0} sec", Format(std::max(timerGame, 0.0f), 1));
    }
    // Settled before the distance moves, so a frame in which the clock runs out counts as lost
    // even if the pet was about to arrive.
    if (timerGame <= 0) {
        // At exactly 0 too: the clock has run out.
        timerGame = 0;
        // Format would turn zero into an empty string, so the digit is passed as text.
        if (textTimerGame) Show(textTimerGame.get(), "trainingTimeText", "{0} sec", "0");
        ShowWinTraningPanel();
        return;
    }
    if (mySpeed > 0) {
        mySpeed -= kFade * dt;
        if (myAnimator) myAnimator->speed(mySpeed + 1);
        if (mySlider) mySlider->SetValueWithoutNotify(mySpeed);
        distance -= (mySpeed + kBasePace) * dt;
        Show(textDistance.get(), "trainingDistanceText", "{0} m", Format(distance, 2));
    } else if (myAnimator) {
        myAnimator->speed(1);
    }
    if (distance < 0) {
        mySpeed = 0;
        // The overshoot is dropped, so the average speed is taken over exactly `kDistance`.
        distance = 0;
        if (myAnimator) {
            myAnimator->Play("Idle");
            myAnimator->speed(1);
        }
        isShowWindow = true;
        ShowWinTraningPanel();
    }
}

void Tranung::ShowWinTraningPanel() {
    float used = kTime - timerGame;
    const float speed = used > 0 ? (kDistance - distance) / used : 0;
    if (myAnimator) {
        myAnimator->speed(1);
        myAnimator->Play("Idle");
    }
    if (TraningWindow) TraningWindow->SetActive(false);
    isTraning = false;
    if (WinTraningPanel) WinTraningPanel->SetActive(true);
    Show(textDistance.get(), "trainingDistanceText", "{0} m", Format(distance, 2));
    Show(speedText.get(), "trainingSpeedText", "{0} m/s", fmt::format("{:.0f}", speed));
    // OnFrame sets the clock to exactly 0 on a timeout, while a finish leaves some time on it.
    won = timerGame > 0;
    if (!won) {
        if (GameOwer) GameOwer->SetActive(true);
        if (timeText) timeText->object().SetActive(false);
        return;
    }
    if (OssikLevelManager::inst) OssikLevelManager::inst->AddExperience(kWinExp);
    if (TimeManager::inst) TimeManager::inst->AddTraining(kWinTraining, engine().clock().Now());
    GameStatistic::SendVar(StatID::Training, 1);
    if (GameOwer) GameOwer->SetActive(false);
    if (timeText) {
        timeText->object().SetActive(true);
        Show(timeText.get(), "trainingTimeText", "{0} sec", Format(used, 1));
    }
    // The record lives with the meters, for the whole run of the app.
    float& record = TimeManager::inst ? TimeManager::inst->bestRunTime : used;
    // Zero stands for no record yet, and an equal time is not a new best. Without a TimeManager
    // `record` is `used` itself, so the label shows this run's time and nothing is kept.
    const bool best = record == 0 || used < record;
    if (NewLabel) NewLabel->SetActive(best);
    if (best) record = used;
    Show(recordText.get(), "trainingTimeText", "{0} sec", Format(record, 1));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Tranung, "Tranung")
