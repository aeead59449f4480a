/*
 * Runs the app one fixed step at a time and feeds it input, so that a script plays out in
 * simulated time. RunScript parses the text and hands its lines to RunLine, which looks up a
 * command that calls back into the driver; waits, taps and drags all come down to Step. Step
 * passes the queued input to one frame, brings the peers along and then looks for trouble. Log
 * lines may come from other threads, so OnLog only notes them under logMutex_, and CheckFaults
 * turns them into exceptions on the thread that steps.
 */
#include "app/drive/Driver.h"

#include "app/drive/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace tartlet::drive {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kLinkOpenerSetting = "links.opener=";

fs::path MakeTemporaryFolder(std::string_view purpose) {
    std::string pattern = (fs::temp_directory_path() / fmt::format("tartlet-drive-{}-XXXXXX", purpose)).string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw DriveError(fmt::format("cannot make a temporary folder for {}", purpose));
    return pattern;
}

}  // namespace

Driver::Driver(DriveOptions options)
    : options_(std::move(options)),
      out_(options_.out ? options_.out : &std::cout),
      errors_(options_.errors ? options_.errors : &std::cerr),
      faultsBefore_(Log::FaultCount()),
      levelBefore_(Log::Level()) {
    AppOptions& app = options_.app;
    app.headless = false;
    app.targetSize = options_.screenSize;
    app.simulatedClock = true;
    app.silent = true;
    app.drawOnDemand = !options_.watch && !options_.drawEverything;
    if (app.seed == 0) app.seed = 1;
    // A tap on a link (the privacy page, the store) must not open the browser of whoever runs the
    // journeys; the app still hands the address over, to a program that does nothing.
    if (std::none_of(app.assignments.begin(), app.assignments.end(),
                     [](const std::string& each) { return each.starts_with(kLinkOpenerSetting); })) {
        app.assignments.push_back(std::string(kLinkOpenerSetting) + "true");
    }
    // A folder given by the caller is not put in ownFolders_, so the destructor leaves it alone.
    // One made here is written back to the options, so that later starts use it again.
    if (app.dataDir) {
        dataFolder_ = *app.dataDir;
    } else {
        dataFolder_ = MakeFolder("data");
        app.dataDir = dataFolder_;
    }
    Log::SetObserver([this](LogLevel level, std::string_view text) { OnLog(level, text); });
}

Driver::~Driver() {
    // The app goes before the folders because it saves its data while closing. The observer stays
    // until the app is gone, and must be removed before the members that OnLog writes to are
    // destroyed.
    route_ = {};
    peers_.clear();
    app_.reset();
    Log::SetObserver({});
    Log::SetLevel(levelBefore_);
    for (const fs::path& folder : ownFolders_) {
        std::error_code error;
        if (failed_ && options_.keepFoldersOnFailure) {
            *errors_ << "kept for a look: " << folder.string() << "\n";
        } else {
            fs::remove_all(folder, error);
        }
    }
}

fs::path Driver::MakeFolder(std::string_view purpose) {
    ownFolders_.push_back(MakeTemporaryFolder(purpose));
    return ownFolders_.back();
}

bool Driver::SetAppSetting(const std::string& key, const std::string& value) {
    const std::string assignment = key + "=" + value;
    auto& assignments = options_.app.assignments;
    // The search includes the equals sign, so setting `volume` does not overwrite `volumeMax`.
    // App::Create reads the list, so a change shows only after the next start.
    auto same = std::find_if(assignments.begin(), assignments.end(),
                             [&](const std::string& each) { return each.starts_with(key + "="); });
    if (same != assignments.end()) {
        if (*same == assignment) return false;
        *same = assignment;
    } else {
        assignments.push_back(assignment);
    }
    return true;
}

void Driver::OnLog(LogLevel level, std::string_view text) {
    std::lock_guard lock(logMutex_);
    if (level == LogLevel::Fault) lastFault_ = std::string(text);
    // The first problem is kept until CheckFaults takes it, while lastFault_ above is overwritten
    // by each newer fault.
    if (failOnLogProblems_ && logProblem_.empty() && IsLogProblem(level, text)) logProblem_ = std::string(text);
    // The terminal sink already shows warnings and worse.
    if (echo_ && level >= *echo_ && level < LogLevel::Warning) std::clog << "  log: " << text << "\n";
}

void Driver::EchoLog(std::optional<LogLevel> level) {
    {
        // The inner block releases logMutex_ before the log itself is called, since OnLog takes
        // the same non-recursive mutex.
        std::lock_guard lock(logMutex_);
        echo_ = level;
    }
    // The log's threshold is only ever lowered from its starting level, never raised above it;
    // without a level it returns to where it was.
    Log::SetLevel(level && *level < levelBefore_ ? *level : levelBefore_);
}

void Driver::FailOnLogProblems(bool on) {
    std::lock_guard lock(logMutex_);
    failOnLogProblems_ = on;
    logProblem_.clear();
}

void Driver::CheckFaults() {
    std::string problem;
    {
        std::lock_guard lock(logMutex_);
        problem.swap(logProblem_);
    }
    if (!problem.empty()) throw FaultError("logged: " + problem);
    // Several new faults give one exception: if the count was 2 and is now 4, the latest text is
    // thrown and 4 becomes the new baseline.
    if (Log::FaultCount() <= faultsBefore_) return;
    std::string fault;
    {
        std::lock_guard lock(logMutex_);
        fault = lastFault_;
    }
    faultsBefore_ = Log::FaultCount();  // report each fault once
    throw FaultError("engine fault: " + fault);
}

// ---- the app

void Driver::Start(const std::string& scene) {
    // Closes the old app first, which also stores its clock for the new one. A named scene stays
    // in the options, so a later Restart opens it again.
    Stop();
    if (!scene.empty()) options_.app.firstScene = scene;
    std::string error;
    app_ = App::Create(options_.app, error);
    // Checked before the null test, so that a fault logged during creation is reported in place of
    // the general message.
    CheckFaults();
    if (!app_) throw DriveError("the app did not start: " + error);
    // Must be cleared before Step, which calls app() and would throw while it is set.
    quit_ = false;
    if (clockAt_) app_->engine().clock() = Clock::Simulated(*clockAt_);
    Step();  // the first scene becomes active at the end of the first frame, and is drawn
}

void Driver::Restart() {
    Start();
}

void Driver::Stop() {
    if (!app_) return;
    clockAt_ = app_->engine().clock().UtcNow();
    app_.reset();
    CheckFaults();
}

App& Driver::app() {
    // Tested before the automatic start, so that an app that quit is not silently brought back by
    // the next command.
    if (quit_) throw DriveError("the app has quit (restart brings it back)");
    if (!app_) Start();
    return *app_;
}

Targets Driver::targets() {
    App& running = app();
    return Targets(running.engine(), running.graphics());
}

// ---- time

void Driver::Step() {
    App& running = app();
    for (auto& peer : peers_) peer->BeforeStep();
    running.window().Poll(input_);  // a quit signal, and whatever a visible window sends
    const auto frameStart = std::chrono::steady_clock::now();
    running.Frame(kStep, input_);
    if (options_.drawEverything && !options_.watch && running.renderer()) running.renderer()->Present();
    if (options_.onFrame) options_.onFrame(running, std::chrono::steady_clock::now() - frameStart);
    // Without this a press would be delivered again in the next frame. onFrame has already run,
    // and its time covers the frame and any Present above, but not the peers or the polling.
    input_.Clear();
    if (options_.watch) Show(running);
    elapsed_ += kStep;
    for (auto& peer : peers_) peer->AfterStep(kStep);
    CheckFaults();
    for (auto& peer : peers_) peer->Check();
    if (running.quitRequested()) {
        Stop();
        quit_ = true;
    }
}

void Driver::Show(App& running) {
    Renderer* renderer = running.renderer();
    if (!renderer) return;
    renderer->Present();
    // Sleeps until 1/60 s after the last shown frame. A late frame has a due time in the past and
    // does not sleep, and as lastShown_ is then set to the present, lost time is not caught up.
    const auto due = lastShown_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<float>(kStep));
    std::this_thread::sleep_until(due);
    lastShown_ = std::chrono::steady_clock::now();
}

void Driver::Wait(float seconds) {
    // Rounds to the nearest whole step: 0.5 s gives 30 steps, while 0.005 s gives none.
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& holds, float timeout) {
    const int steps = static_cast<int>(std::lround(timeout / kStep));
    // The condition is tested before the first step and again after the last one, so 1 s means up
    // to 60 steps and 61 tests, and a timeout of 0 tests once without stepping.
    for (int i = 0; i <= steps; ++i) {
        if (holds()) return true;
        if (i < steps) Step();
    }
    return false;
}

void Driver::JumpClock(double seconds) {
    app().engine().clock().Jump(seconds);
    for (auto& peer : peers_) peer->JumpClock(seconds);
}

// ---- input

void Driver::Tap(glm::vec2 pixel) {
    input_.pointer.push_back({0, PointerPhase::Press, pixel});
    Step();
    input_.pointer.push_back({0, PointerPhase::Release, pixel});
    Step();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    // At least one move is made, which also avoids dividing by zero. For 0.5 s there are 30 moves:
    // the 15th is halfway and the 30th lands on `to`. Press and release add two steps.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    input_.pointer.push_back({0, PointerPhase::Press, from});
    Step();
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        input_.pointer.push_back({0, PointerPhase::Move, from + (to - from) * t});
        Step();
    }
    input_.pointer.push_back({0, PointerPhase::Release, to});
    Step();
}

// ---- peers

void Driver::AddPeer(std::unique_ptr<DrivePeer> peer) {
    // Names stay unique, so FindPeer has one answer; the old peer is destroyed before the new one
    // is stored.
    RemovePeer(peer->name());
    peers_.push_back(std::move(peer));
}

DrivePeer* Driver::FindPeer(std::string_view name) const {
    for (const auto& peer : peers_) {
        if (peer->name() == name) return peer.get();
    }
    return nullptr;
}

void Driver::RemovePeer(std::string_view name) {
    std::erase_if(peers_, [&](const auto& peer) { return peer->name() == name; });
}

// ---- scripts and failures

void Driver::RunLine(const ScriptLine& line) {
    // `player` lines are still handled here while a route is set, so that a script can change the
    // route again.
    if (route_ && !line.tokens.front().Is("player")) {
        route_(line);
        return;
    }
    const Command* command = Registry::FindCommand(line.command());
    if (!command) throw DriveError(fmt::format("unknown command '{}' (see --help)", line.command()));
    command->run(*this, line);
}

bool Driver::RunScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    try {
        // The whole text is parsed before its first line runs, so a syntax error near the end
        // means that nothing is played.
        lines = ParseScript(text);
    } catch (const SyntaxError& error) {
        ReportFailure(fmt::format("{}:{}", options_.scriptName, error.line), error.what(), {});
        return false;
    }
    for (const ScriptLine& line : lines) {
        try {
            RunLine(line);
        } catch (const DriveError& error) {
            const std::string stem = fs::path(options_.scriptName).stem().string();
            ReportFailure(fmt::format("{}:{}", options_.scriptName, line.number), error.what(),
                          fmt::format("{}-line{}.png", stem, line.number));
            return false;
        }
    }
    return true;
}

bool Driver::Finish() {
    try {
        Stop();
    } catch (const DriveError& error) {
        ReportFailure(fmt::format("{}: closing the app", options_.scriptName), error.what(), {});
        return false;
    }
    return true;
}

void Driver::ReportFailure(std::string_view where, std::string_view what, std::string_view shot) {
    // Also tells the destructor to keep the temporary folders, if the options ask for that.
    failed_ = true;
    *errors_ << where << ": " << what << "\n";
    if (shot.empty() || !app_ || !app_->renderer()) return;
    const fs::path file = OutputFile(shot);
    if (app_->Screenshot(file)) *errors_ << "  screenshot: " << file.string() << "\n";
}

bool Driver::Screenshot(const fs::path& file) {
    return app().Screenshot(file);
}

fs::path Driver::OutputFile(std::string_view name) const {
    fs::path file(name);
    return file.is_absolute() ? file : options_.outputFolder / file;
}

}  // namespace tartlet::drive
