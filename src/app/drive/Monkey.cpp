#include "app/drive/Monkey.h"

#include "app/drive/Driver.h"
#include "app/drive/MonkeyChecks.h"
#include "app/drive/ObjectView.h"
#include "app/drive/Registry.h"
#include "app/drive/ServerPeer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <deque>
#include <random>
#include <vector>

namespace tartlet::drive {
namespace {

/// How many earlier actions a failure lists.
constexpr std::size_t kRecalled = 8;
/// Chance that a tap aims at something drawn rather than anywhere on the screen.
constexpr double kAimedTapChance = 0.7;
/// Chance that a clock jump goes back in time.
constexpr float kBackJumpChance = 0.2f;
/// Most pauses are short: a pause only steps frames, which is nearly all a monkey's time goes on
/// (each step builds its draw list), and what runs its course over seconds (a panel's tween, a
/// cascade) still finishes in the long ones; timers of minutes and days come with the clock jumps.
constexpr float kShortPause = 0.5f;
constexpr float kLongPause = 3.0f;
constexpr float kLongPauseChance = 0.2f;

enum class Action { Tap, Drag, Back, Pause, Minimise, ClockJump, Server };

struct Weighted {
    Action action;
    double weight;
};
constexpr Weighted kActions[] = {{Action::Tap, 50},    {Action::Drag, 15},    {Action::Back, 10},
                                 {Action::Pause, 15},  {Action::Minimise, 3}, {Action::ClockJump, 7},
                                 {Action::Server, 1.5}};

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed, bool server) : driver_(driver), random_(seed), server_(server) {}

    /// Does one action; `doing` says what it is before it starts, for a failure inside it.
    void Act(std::string& doing) {
        switch (Pick()) {
        case Action::Tap: {
            const glm::vec2 at = Point();
            doing = "tap " + PixelText(at);
            driver_.Tap(at);
            break;
        }
        case Action::Drag: {
            const glm::vec2 from = Point(), to = AnyPixel();
            const float seconds = Uniform(0.05f, 0.6f);
            doing = fmt::format("drag {} {} {:.2f}", PixelText(from), PixelText(to), seconds);
            driver_.Drag(from, to, seconds);
            break;
        }
        case Action::Back:
            doing = "back";
            driver_.input().backPressed = true;
            driver_.Step();
            break;
        case Action::Pause: {
            const float seconds = Uniform(0.05f, Uniform(0, 1) < kLongPauseChance ? kLongPause : kShortPause);
            doing = fmt::format("wait {:.2f}", seconds);
            driver_.Wait(seconds);
            break;
        }
        case Action::Minimise:
            doing = "minimise, restore";
            driver_.input().paused = driver_.input().focusLost = true;
            driver_.Step();
            driver_.Wait(0.5f);
            driver_.input().resumed = driver_.input().focusGained = true;
            driver_.Step();
            break;
        case Action::ClockJump: {
            // Now and then the clock goes back, as when a player sets the device's date right.
            const double sign = Uniform(0, 1) < kBackJumpChance ? -1 : 1;
            const double seconds = sign * std::round(Uniform(60.0f, 2 * 86400.0f));
            doing = fmt::format("clock {}{}", seconds < 0 ? "" : "+", seconds);
            driver_.JumpClock(seconds);
            driver_.Step();
            break;
        }
        case Action::Server:
            doing = ToggleServer();
            driver_.Step();
            break;
        }
    }

private:
    Action Pick() {
        std::vector<double> weights;
        for (const Weighted& each : kActions)
            weights.push_back(each.action != Action::Server || server_ ? each.weight : 0);
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        return kActions[choose(random_)].action;
    }

    /// The first time a server starts (and the app restarts pointed at it); later it goes and comes
    /// back with its state, as a player's connection would lose and find it.
    std::string ToggleServer() {
        auto* peer = dynamic_cast<ServerPeer*>(driver_.FindPeer(ServerPeer::kName));
        const std::string line = peer && peer->running() ? "server stop" : "server start";
        driver_.RunLine(ParseScript(line).front());
        return line;
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    glm::vec2 AnyPixel() {
        return {std::floor(Uniform(0, Driver::kScreenWidth)), std::floor(Uniform(0, Driver::kScreenHeight))};
    }

    /// Mostly the place of something drawn in the last frame, which is where the buttons are.
    glm::vec2 Point() {
        const Graphics& graphics = driver_.app().graphics();
        const auto& drawn = graphics.FrontToBack();
        if (drawn.empty() || Uniform(0, 1) >= kAimedTapChance) return AnyPixel();
        std::uniform_int_distribution<std::size_t> index(0, drawn.size() - 1);
        const Drawable* drawable = drawn[index(random_)].drawable.get();
        if (!drawable) return AnyPixel();
        const glm::vec2 at = ObjectView::TapPoint(drawable->object(), graphics);
        const glm::vec2 size = glm::vec2(Driver::kScreenWidth, Driver::kScreenHeight);
        return glm::clamp(at, glm::vec2(0), size - 1.0f);
    }

    Driver& driver_;
    std::mt19937_64 random_;
    bool server_;
};

}  // namespace

bool RunMonkey(Driver& driver, int actions, std::uint64_t seed, const MonkeyOptions& options) {
    Monkey monkey(driver, seed, options.server);
    std::deque<std::string> recent;
    if (options.advancedSave) {
        try {
            MakeAdvancedSave(driver);
        } catch (const DriveError& error) {
            driver.ReportFailure("monkey:0", fmt::format("the advanced save: {}", error.what()), "monkey-0.png");
            return false;
        }
    }
    for (int number = 1; number <= actions; ++number) {
        std::string doing = "start";
        try {
            if (!driver.running()) driver.Start();  // first, or after the game quit itself
            monkey.Act(doing);
            for (const MonkeyCheck& check : Registry::MonkeyChecks()) {
                if (std::optional<std::string> problem = check.check(driver)) {
                    throw DriveError(check.name + ": " + *problem);
                }
            }
        } catch (const DriveError& error) {
            // The game may quit in the middle of an action (a yes to its quit question, and the
            // action's next step finds it gone): that is no fault; the next action starts it again.
            if (driver.hasQuit()) {
                recent.push_back(doing + " (the game quit)");
                if (recent.size() > kRecalled) recent.pop_front();
                continue;
            }
            std::string before;
            for (const std::string& action : recent) before += "\n  " + action;
            driver.ReportFailure(fmt::format("monkey:{}", number),
                                 fmt::format("{}: {}\n  the actions before it, oldest first:{}", doing, error.what(),
                                             before.empty() ? std::string(" none") : before),
                                 fmt::format("monkey-{}.png", number));
            return false;
        }
        recent.push_back(std::move(doing));
        if (recent.size() > kRecalled) recent.pop_front();
    }
    return true;
}

}  // namespace tartlet::drive
