#pragma once
// The test driver: the real app, offscreen at 540 x 960, on a fixed step of 1/60 s, a simulated
// clock, silent, with a fixed seed. Every step builds the frame's draw list, which is what taps are
// checked against; the GPU draws it only for a screenshot, as software GL costs more than the
// rest of the step (unless a person watches). A script's commands (Commands.cpp) call the driver to feed
// input and to step; every step checks for engine faults, and the first one fails the run at once.
// The app can be restarted on the same data folder, and its clock goes on from where it was.
// Peers (a private game server, further players) are kept in step with the app's game time: each
// step lets them answer first, then advances them by the same step.
//
// DriveMain.cpp makes one Driver and runs a script or the monkey on it; tests do the same.

#include "app/App.h"
#include "app/drive/Script.h"
#include "app/drive/Targets.h"
#include "engine/Log.h"
#include "engine/core/DateTime.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet::drive {

class Driver;

/// Something that the driver keeps in step with game time: a private server, another player.
class DrivePeer {
public:
    virtual ~DrivePeer() = default;
    virtual std::string name() const = 0;
    /// Before each step: let what was sent be answered, so that replies arrive in the next step.
    virtual void BeforeStep() {}
    /// After each step of `seconds` game time.
    virtual void AfterStep(float seconds) {}
    /// The script moved the clock by `seconds`.
    virtual void JumpClock(double seconds) {}
    /// Throws DriveError when the peer has failed (a player's engine fault, a server's error).
    virtual void Check() {}
};

struct DriveOptions {
    AppOptions app;                    // data folder, settings and seed; the driver fixes the rest
    std::string scriptName = "drive";  // how failures name the script
    std::filesystem::path outputFolder = "drive-out";
    bool watch = false;               // draw every step and show it in the window, at real speed
    bool drawEverything = false;      // send every step's draw list to the GPU, as the game does
    glm::ivec2 screenSize{540, 960};  // the offscreen window, in pixels (other shapes for looks)
    // Called after each step's frame with the app and the frame's wall time (the bench's clock).
    std::function<void(App&, std::chrono::nanoseconds)> onFrame;
    bool keepFoldersOnFailure = true;  // the run's temporary folders, for a look after a failure
    std::ostream* out = nullptr;       // the tree and notes; none: stdout
    std::ostream* errors = nullptr;    // failures; none: stderr
};

class Driver {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;
    static constexpr float kDefaultTimeout = 10;

    explicit Driver(DriveOptions options);
    ~Driver();
    Driver(const Driver&) = delete;

    // ---- the app
    /// Starts the app (again) in `scene`, or in the app's first scene; runs the first frame.
    void Start(const std::string& scene = {});
    /// A fresh app on the same data folder and in the same first scene, the clock going on.
    void Restart();
    /// Closes the app as a player would; it saves what it holds.
    void Stop();
    /// Sets a setting of the app (as `--set key=value`) for its next start; true when it changed.
    bool SetAppSetting(const std::string& key, const std::string& value);
    /// The running app; starts it when none has started yet.
    App& app();
    bool running() const { return app_ != nullptr; }
    /// The app asked to quit (its own quit question, say) and has stopped; a start brings it back.
    bool hasQuit() const { return quit_; }
    Targets targets();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    /// A fresh temporary folder for this run (a server's state, another player's data), removed
    /// with the driver unless the run failed.
    std::filesystem::path MakeFolder(std::string_view purpose);

    // ---- time
    /// One fixed step with the input queued so far.
    void Step();
    void Wait(float seconds);
    /// Steps until `holds` is true, for at most `timeout` seconds of game time; false on timeout.
    bool WaitUntil(const std::function<bool()>& holds, float timeout);
    void JumpClock(double seconds);
    /// Game seconds stepped since the driver began (across restarts).
    double elapsed() const { return elapsed_; }

    // ---- input
    /// What the next step receives; a command fills it, then steps.
    InputFrame& input() { return input_; }
    /// A press in one step and the release in the next, at a window pixel.
    void Tap(glm::vec2 pixel);
    /// A press at `from`, a move on every step for `seconds`, and a release at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, float seconds);

    // ---- peers
    void AddPeer(std::unique_ptr<DrivePeer> peer);
    DrivePeer* FindPeer(std::string_view name) const;
    void RemovePeer(std::string_view name);
    /// Where the following script lines go instead of this app (another player's game), `player`
    /// itself excepted; none: this app.
    void RouteLines(std::function<void(const ScriptLine&)> to) { route_ = std::move(to); }

    // ---- scripts and failures
    /// Runs the script's lines in order. At the first failure it prints "SCRIPT:LINE: what", saves
    /// a screenshot and returns false.
    bool RunScript(std::string_view text);
    void RunLine(const ScriptLine& line);
    /// Closes the app at the end of a run; a fault while closing fails the run too.
    bool Finish();
    /// Prints a failure at `where` and saves `shot` (a file name in the output folder) when a frame exists.
    void ReportFailure(std::string_view where, std::string_view what, std::string_view shot);
    bool failed() const { return failed_; }

    bool Screenshot(const std::filesystem::path& file);
    std::filesystem::path OutputFile(std::string_view name) const;
    /// Echoes log lines from `level` up that the terminal does not already show; none: quiet.
    void EchoLog(std::optional<LogLevel> level);
    /// From now on an error line, or a warning that something asked for by name is missing (a
    /// sound, sprite, template, clip, animator state or term), fails the step it comes in, as an
    /// engine fault does: an ordinary play-through logs neither.
    void FailOnLogProblems(bool on);
    /// Whether a log line is one that FailOnLogProblems fails on.
    static bool IsLogProblem(LogLevel level, std::string_view text);
    std::ostream& out() const { return *out_; }
    std::ostream& errors() const { return *errors_; }
    const DriveOptions& options() const { return options_; }

private:
    void CheckFaults();
    /// Presents the step in the window, at real speed.
    void Show(App& running);
    void OnLog(LogLevel level, std::string_view text);

    DriveOptions options_;
    std::ostream* out_;
    std::ostream* errors_;
    std::filesystem::path dataFolder_;
    std::vector<std::filesystem::path> ownFolders_;  // removed at the end of a run that passed
    std::unique_ptr<App> app_;
    bool quit_ = false;
    std::chrono::steady_clock::time_point lastShown_;  // when watching, to keep real speed
    std::optional<DateTime> clockAt_;                  // kept across restarts
    InputFrame input_;
    std::vector<std::unique_ptr<DrivePeer>> peers_;
    std::function<void(const ScriptLine&)> route_;
    double elapsed_ = 0;
    int faultsBefore_ = 0;
    bool failed_ = false;
    LogLevel levelBefore_;

    std::mutex logMutex_;  // the log may be written from other threads
    std::string lastFault_;
    std::optional<LogLevel> echo_;
    bool failOnLogProblems_ = false;
    std::string logProblem_;  // the first since the last check
};

}  // namespace tartlet::drive
