// The driver's built-in commands; DriveMain.cpp and tests/journeys/README.md describe the syntax.
#include "app/drive/Driver.h"
#include "app/drive/ObjectView.h"
#include "app/drive/Registry.h"
#include "app/drive/Tree.h"
#include "engine/window/Window.h"
#include "platform/LogSinks.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ostream>

namespace tartlet::drive {
namespace {

// Handlers here turn the words of a script line into driver calls. Tap and drag targets become
// window pixels, the key and text commands fill the driver's input and then step the app, and
// others call a driver operation or print to its output. A handler reports failure by throwing
// DriveError, which is how Fails tells a failed command from one that ran. AddBuiltinCommands
// enters the handlers in the Registry by name, next to placeholders that only throw.
constexpr float kDragSeconds = 0.25f;

/// Where a tap or a drag end lands: a checked object, or a raw pixel that need only be on screen.
glm::vec2 PlaceOf(Driver& driver, const Token& token) {
    Targets targets = driver.targets();
    // The pixel form is tried first, so a word such as 270,480 is never looked up as an object and
    // is not put through CheckTap: the press goes to that pixel whatever lies there.
    if (std::optional<glm::vec2> pixel = ReadPoint(token)) {
        if (!targets.OnScreen(*pixel)) throw DriveError(fmt::format("{} is off screen", PixelText(*pixel)));
        return *pixel;
    }
    return targets.CheckTap(targets.One(token));
}

void Start(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 1, "start [SCENE]");
    driver.Start(line.arguments().empty() ? std::string() : line.arguments()[0].text);
}

void Restart(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 0, "restart");
    driver.Restart();
}

void Tap(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "tap NAME|\"Label\"|X,Y");
    driver.Tap(PlaceOf(driver, line.arguments()[0]));
}

void Drag(Driver& driver, const ScriptLine& line) {
    auto arguments = line.arguments();
    ExpectCount(arguments, 2, 3, "drag FROM TO [SECONDS]");
    const glm::vec2 from = PlaceOf(driver, arguments[0]);
    // The end of a drag is held to less than its start: an object need only be visible, without
    // CheckTap, and an X,Y is taken without the on-screen test of PlaceOf.
    std::optional<glm::vec2> to = ReadPoint(arguments[1]);
    if (!to) {
        Targets targets = driver.targets();
        Object& target = targets.One(arguments[1]);
        if (Verdict visible = targets.Visible(target); !visible.holds) throw DriveError(visible.found);
        to = ObjectView::TapPoint(target, driver.app().graphics());
    }
    driver.Drag(from, *to, arguments.size() > 2 ? ReadSeconds(arguments[2]) : kDragSeconds);
}

void Type(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "type \"text\"");
    // Assigned, not appended, so the step below has to come before another `type` line, which
    // would otherwise replace this text.
    driver.input().textTyped = line.arguments()[0].text;
    driver.Step();
}

void Paste(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "paste \"text\"");
    // The text must be on the clipboard before the step in which the app sees the paste flag.
    driver.app().window().SetClipboardText(line.arguments()[0].text);
    driver.input().paste = true;
    driver.Step();
}

void Backspace(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 1, "backspace [COUNT]");
    int count = 1;
    if (!line.arguments().empty()) {
        const std::string& text = line.arguments()[0].text;
        // The whole word has to be a number of at least 1: `3` passes, `3x` stops the parse before
        // the end, `0` fails the range test, and a number too large for an int sets the error.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || end != text.data() + text.size() || count < 1) {
            throw DriveError("usage: backspace [COUNT]");
        }
    }
    for (int i = 0; i < count; ++i) {
        // The flag stands for one press, so it is set anew for each step; `backspace 3` takes
        // three steps.
        driver.input().backspace = true;
        driver.Step();
    }
}

void Back(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 0, "back");
    driver.input().backPressed = true;
    driver.Step();
}

// Registered for both `minimise` and `restore`; the command word picks the pair of flags and
// doubles as the usage text of the count check. Any name other than `minimise` would act as a
// restore.
void Minimise(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 0, line.command());
    if (line.command() == "minimise") {
        driver.input().paused = true;
        driver.input().focusLost = true;
    } else {
        driver.input().resumed = true;
        driver.input().focusGained = true;
    }
    driver.Step();
}

void Wait(Driver& driver, const ScriptLine& line) {
    auto arguments = line.arguments();
    constexpr std::string_view kUsage = "wait SECONDS | wait until CONDITION [timeout SECONDS]";
    if (arguments.empty()) throw DriveError(fmt::format("usage: {}", kUsage));
    if (!arguments[0].Is("until")) {
        ExpectCount(arguments, 1, 1, kUsage);
        const float seconds = ReadSeconds(arguments[0]);
        // ReadSeconds lets negative times through, which `clock` relies on, so the sign is checked
        // here.
        if (seconds < 0) throw DriveError("a wait cannot go back in time");
        driver.Wait(seconds);
        return;
    }
    auto condition = arguments.subspan(1);
    float timeout = Driver::kDefaultTimeout;
    // Takes the timeout off the end: `visible Popup timeout 5` gives a limit of 5 s and leaves
    // `visible Popup` as the condition. The size test comes first because size() - 2 is unsigned
    // and would wrap on a shorter condition.
    if (condition.size() >= 2 && condition[condition.size() - 2].Is("timeout")) {
        timeout = ReadSeconds(condition.back());
        condition = condition.first(condition.size() - 2);
    }
    // Lives outside the lambda so that the failure message can tell what the latest evaluation
    // found.
    Verdict last;
    if (!driver.WaitUntil([&] { return (last = Evaluate(driver, condition)).holds; }, timeout)) {
        throw DriveError(fmt::format("{} did not come within {} s: {}", Describe(condition), timeout, last.found));
    }
}

/// `fails ["part of the message"] COMMAND ...`: the command must fail (an engine fault still fails the run).
void Fails(Driver& driver, const ScriptLine& line) {
    auto arguments = line.arguments();
    std::optional<std::string> expected;
    // Only a quoted first word is the expected message; in `fails tap Close` the command starts at
    // once and any DriveError will do.
    if (!arguments.empty() && arguments[0].quoted) {
        expected = arguments[0].text;
        arguments = arguments.subspan(1);
    }
    if (arguments.empty()) throw DriveError("usage: fails [\"message\"] COMMAND ...");
    // The copy keeps the outer line's number and source; only the tokens shrink, so `fails "off
    // screen" tap 900,10` runs as `tap 900,10`.
    ScriptLine inner = line;
    inner.tokens.assign(arguments.begin(), arguments.end());
    try {
        driver.RunLine(inner);
    } catch (const FaultError&) {
        // Handlers are tried in order, so this one must stay ahead of the DriveError handler, or a
        // fault could pass for the expected failure.
        throw;
    } catch (const DriveError& error) {
        // A case-sensitive search for part of the message. Without an expected text even a usage
        // error, such as that of `backspace 0`, counts as the failure.
        if (expected && std::string_view(error.what()).find(*expected) == std::string_view::npos) {
            throw DriveError(fmt::format("{} failed otherwise than expected: {}", Describe(arguments), error.what()));
        }
        return;
    }
    // Reached only when the command ran through. It has to stand outside the try block, where the
    // handler above would catch it and take it for the expected failure.
    throw DriveError(fmt::format("{} was expected to fail, and did not", Describe(arguments)));
}

// Evaluates once and takes no step itself, unlike `wait until`, so the condition must hold
// already.
void Expect(Driver& driver, const ScriptLine& line) {
    Verdict verdict = Evaluate(driver, line.arguments());
    if (!verdict.holds) throw DriveError(fmt::format("expected {}: {}", Describe(line.arguments()), verdict.found));
}

void MoveClock(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "clock +SECONDS|-SECONDS");
    driver.JumpClock(ReadSeconds(line.arguments()[0]));
    driver.Step();  // the app sees the new time before the next command
}

void SetPreference(Driver& driver, const ScriptLine& line) {
    auto arguments = line.arguments();
    ExpectCount(arguments, 2, 2, "set KEY VALUE");
    Preferences& preferences = driver.app().preferences();
    const std::string& key = arguments[0].text;
    const std::string& text = arguments[1].text;
    const char* end = text.data() + text.size();
    int number = 0;
    float fraction = 0;
    // The form of the word picks the stored type. Quotes force text, so "5" stays a string while a
    // bare 5 becomes an int. The int parse goes first, since 5 would also read as a float; 0.5
    // stops it at the point and falls through to the float, as does 3000000000, which overflows an
    // int. Anything else is stored as text.
    if (arguments[1].quoted) {
        preferences.SetString(key, text);
    } else if (auto [stop, error] = std::from_chars(text.data(), end, number); error == std::errc() && stop == end) {
        preferences.SetInt(key, number);
    } else if (auto [stop, error] = std::from_chars(text.data(), end, fraction); error == std::errc() && stop == end) {
        preferences.SetFloat(key, fraction);
    } else {
        preferences.SetString(key, text);
    }
    preferences.Flush();
}

void Tree(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 0, 1, "tree [NAME]");
    Targets targets = driver.targets();
    const Graphics& graphics = driver.app().graphics();
    if (line.arguments().empty()) {
        PrintTree(targets, graphics, driver.out());
        return;
    }
    std::vector<Object*> found = targets.Named(line.arguments()[0].text, true);
    if (found.empty()) throw DriveError(fmt::format("no active object '{}'", line.arguments()[0].text));
    // A name can match several objects, and each match gets its own tree.
    for (Object* object : found) PrintTree(*object, graphics, driver.out());
}

void Screenshot(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "screenshot FILE");
    const auto file = driver.OutputFile(line.arguments()[0].text);
    // The same resolved path serves the save and both messages, so the output names the file in
    // the output folder and not just the script's word.
    if (!driver.Screenshot(file)) throw DriveError(fmt::format("cannot save the screenshot {}", file.string()));
    driver.out() << "screenshot: " << file.string() << "\n";
}

void EchoLog(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "log debug|info|warning|error|off");
    if (line.arguments()[0].Is("off")) {
        // An empty level means no echo. That is why an unknown word is refused below: passed on,
        // it would silence the log instead of failing the line.
        driver.EchoLog(std::nullopt);
        return;
    }
    std::optional<LogLevel> level = LogSinks::ParseLevel(line.arguments()[0].text);
    if (!level) throw DriveError("usage: log debug|info|warning|error|off");
    driver.EchoLog(level);
}

/// A command that a later module brings; until it registers, the name says whose it is.
Command Awaited(std::string name, std::string usage, std::string owner) {
    // The lambda captures copies because it outlives this call's parameters. The closing true sets
    // a placeholder apart from the ordinary entries, which leave that field out.
    return {name, usage, "(" + owner + ")",
            [name, owner](Driver&, const ScriptLine&) {
                throw DriveError(fmt::format("'{}' is not available yet ({})", name, owner));
            },
            true};
}

void AddBuiltinCommands() {
    Registry::AddCommand({"start", "start [SCENE]", "start the app (again), in SCENE or the app's first scene", Start});
    Registry::AddCommand({"restart", "restart", "a fresh app on the same data folder; the clock goes on", Restart});
    Registry::AddCommand(
        {"tap", "tap NAME|\"Label\"|X,Y", "press and release on an object that is visible and not covered", Tap});
    Registry::AddCommand(
        {"drag", "drag FROM TO [SECONDS]", "press at FROM, move to TO, release (names, labels or X,Y)", Drag});
    Registry::AddCommand({"type", "type \"text\"", "type text into the focused field", Type});
    Registry::AddCommand({"paste", "paste \"text\"", "put text on the clipboard and paste it", Paste});
    Registry::AddCommand({"backspace", "backspace [COUNT]", "erase characters", Backspace});
    Registry::AddCommand({"back", "back", "the back key (Esc)", Back});
    Registry::AddCommand({"minimise", "minimise", "the app is minimised: it pauses", Minimise});
    Registry::AddCommand({"restore", "restore", "the app comes back from minimised", Minimise});
    Registry::AddCommand({"wait", "wait SECONDS | wait until CONDITION [timeout SECONDS]", "step game time", Wait});
    Registry::AddCommand({"expect", "expect CONDITION", "fail unless CONDITION holds now", Expect});
    Registry::AddCommand(
        {"fails", "fails [\"message\"] COMMAND ...", "the command must fail (with a message holding the text)", Fails});
    Registry::AddCommand({"clock", "clock +SECONDS", "jump the clock (units s, m, h, d)", MoveClock});
    Registry::AddCommand({"set", "set KEY VALUE", "set a preference (number, or \"text\")", SetPreference});
    Registry::AddCommand({"tree", "tree [NAME]", "print the active objects, their components and texts", Tree});
    Registry::AddCommand(
        {"screenshot", "screenshot FILE", "save the last frame as a PNG in the output folder", Screenshot});
    Registry::AddCommand({"log", "log LEVEL|off", "echo the app's log from LEVEL up", EchoLog});
    // BoardCommands.cpp registers the working handler under this same name.
    Registry::AddCommand(Awaited("swap", "swap C,R C,R", "the board brings it"));
    Registry::AddCommand(Awaited("player", "player N", "further players are still to come"));
}
// Nothing else here calls AddBuiltinCommands; without this line its commands would not be
// registered.
TARTLET_DRIVE_EXTENSION(AddBuiltinCommands)

}  // namespace
}  // namespace tartlet::drive
