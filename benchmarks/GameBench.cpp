// Measures the game's frames for ./bench, on the test driver (the real app offscreen at 540 x 960,
// a fixed step of 1/60 s) and prints one "name value unit" line a figure:
//   first_frame_ms       process start to the first frame drawn and presented
//   worst_frame_ms       the longest frame from start-up to the map, a level and back, all drawn
//   peak_rss_mib         the process's peak resident memory on that way
//   level_frame_p99_ms   update plus draw list, 99th percentile, while two rainbow pieces clear a
//                        9 x 11 board and it refills (from the swap until the board rests)
//   level_draw_calls     the most draw calls of a frame in that cascade
//   level_bytes_read     what the process read during that cascade (0: no file read or decoded)
//   map_frame_p99_ms     update plus draw list on the home page, resting and scrolled
//   *_cpu_*              the same frames in this thread's processor time, which a busy machine
//                        does not stretch (see Frames)
// The way and the level are scripts in benchmarks/journeys; the level comes from the bench's own
// catalogue (benchmarks/data/BenchLevels.xml), which every scene loads in place of the shipped one. Timing covers
// App::Frame only (and the present, on the drawn way); the driver's checks between frames are left out.
#include "app/drive/Driver.h"
#include "board/GameField.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using tartlet::App;
using tartlet::drive::DriveOptions;
using tartlet::drive::Driver;

namespace {

constexpr double kMsPerNs = 1e-6;
// The board takes input again while the rainbow pieces' markers fly, so the cascade is measured
// for at least this long (game seconds; it clears and refills in about 3), then until it rests.
constexpr float kCascadeSeconds = 3;
constexpr float kCascadeTimeout = 60;
constexpr float kMapRestSeconds = 4;
constexpr double kLongFrameMs = 50;  // frames longer than this are named on the error stream
constexpr int kDecimal = 10;         // the counters in /proc are written in base 10
constexpr float kMapDragSeconds = 0.6f;
constexpr float kMapAfterDragSeconds = 2;
// The two rainbow pieces of the bench level: row 5 of columns 4 and 5 (a cell is 11 column + row).
constexpr int kBoardRows = 11;
constexpr int kSuperCells[] = {kBoardRows * 4 + 5, kBoardRows * 5 + 5};

/// Milliseconds since this process started, by the kernel's record of its start.
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // Field 22 (start time, in clock ticks after boot) counts from after the command's ")".
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * kMsPerNs;
    return nowMs - static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Bytes this process has read through system calls so far (files, pipes and sockets alike), and
/// in `ownBytes` the size of this reading of /proc/self/io, which the next call counts as read.
long long BytesRead(long long& ownBytes) {
    constexpr std::string_view kKey = "rchar:";
    char text[4096];
    ownBytes = 0;
    const int file = open("/proc/self/io", O_RDONLY);
    if (file < 0) return -1;
    const ssize_t size = read(file, text, sizeof text - 1);  // one read: the counter grows by its size
    close(file);
    if (size <= 0) return -1;
    ownBytes = size;
    text[size] = 0;
    const char* at = std::strstr(text, kKey.data());
    return at ? std::strtoll(at + kKey.size(), nullptr, kDecimal) : -1;
}

/// Switches perf's recording on or off, when it runs with `--control fifo:PATH -D -1` and
/// PERF_CTL_FIFO names PATH: a profile of the measured frames alone.
void Profile(bool on) {
    static const char* fifo = std::getenv("PERF_CTL_FIFO");
    if (!fifo) return;
    std::ofstream control(fifo);
    control << (on ? "enable" : "disable") << std::endl;
}

double PeakRssMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw tartlet::drive::DriveError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Print(const char* name, double value, const char* unit) {
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

/// This thread's processor time in milliseconds: what the machine's load cannot stretch.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * kMsPerNs;
}

/// Frame times of the steps while `recording`, and the most draw calls among them. `cpuMs` is the
/// thread's processor time from one frame's end to the next's, at most the frame's time, so it may
/// hold some of the driver's checks between frames: an upper bound of a frame's work, but one
/// that waiting for a core on a busy machine does not lengthen, as it does the frame times.
struct Frames {
    bool recording = false;
    std::vector<double> ms;
    std::vector<double> cpuMs;
    int mostDrawCalls = 0;
    double lastCpuMs = -1;  // none before the first frame, whose processor time holds the app's building

    void Add(App& app, std::chrono::nanoseconds took) {
        const double cpuNow = ThreadCpuMs();
        // No more than the frame's own time: the driver's work between frames (a screenshot) is left out.
        const double wall = static_cast<double>(took.count()) * kMsPerNs;
        const double cpu = lastCpuMs < 0 ? 0 : std::min(cpuNow - lastCpuMs, wall);
        lastCpuMs = cpuNow;
        if (!recording) return;
        ms.push_back(wall);
        cpuMs.push_back(cpu);
        if (ms.back() > kLongFrameMs) {
            std::fprintf(stderr, "game_bench: frame %zu took %.1f ms (%.1f ms of processor) in scene %s\n", ms.size(),
                         ms.back(), cpu, app.engine().scene().name().c_str());
        }
        mostDrawCalls = std::max(mostDrawCalls, app.lastDrawCalls());
    }
    void Restart() {
        ms.clear();
        cpuMs.clear();
        mostDrawCalls = 0;
        recording = true;
    }
};

struct Options {
    fs::path journeys;
    fs::path catalogue;
    fs::path out = "bench-out";
    std::uint64_t seed = 1;
    std::string part = "all";        // "way", "level" (with the map) or "all"
    std::string profiled = "level";  // the frames that perf records: "level" (the cascade) or "map"
};

/// Start-up to the map, a level and back, every frame drawn.
bool MeasureTheWay(const Options& options) {
    Frames frames;
    DriveOptions drive;
    drive.app.seed = options.seed;
    drive.outputFolder = options.out;
    drive.scriptName = (options.journeys / "StartUpToLevelAndBack.drive").string();
    drive.drawEverything = true;
    drive.out = &std::cerr;  // the driver's notes; stdout holds only the figures
    drive.onFrame = [&frames](App& app, std::chrono::nanoseconds took) { frames.Add(app, took); };
    Driver driver(drive);
    frames.recording = true;
    driver.Start();  // builds the app and runs its first frame, drawn and presented
    Print("first_frame_ms", MsSinceProcessStart(), "ms");
    if (!driver.RunScript(ReadFile(options.journeys / "StartUpToLevelAndBack.drive"))) return false;
    Print("worst_frame_ms", *std::max_element(frames.ms.begin(), frames.ms.end()), "ms");
    Print("worst_frame_cpu_ms", *std::max_element(frames.cpuMs.begin(), frames.cpuMs.end()), "ms");
    Print("peak_rss_mib", PeakRssMib(), "MiB");
    return driver.Finish();
}

/// The cascade of two rainbow pieces on a 9 x 11 board, then the home page.
bool MeasureLevelAndMap(const Options& options) {
    Frames frames;
    DriveOptions drive;
    drive.app.seed = options.seed;
    drive.outputFolder = options.out;
    drive.scriptName = (options.journeys / "BenchLevelReady.drive").string();
    drive.out = &std::cerr;
    drive.onFrame = [&frames](App& app, std::chrono::nanoseconds took) { frames.Add(app, took); };
    Driver driver(drive);
    // Every scene's catalogue is the bench's, as the bot's runs do it.
    const std::string catalogue = ReadFile(options.catalogue);
    driver.Start();
    driver.app().engine().sceneLoaded.Add([&catalogue](tartlet::Scene&) {
        if (LevelManager::inst) LevelManager::inst->LoadFromString(catalogue);
    });
    if (!driver.RunScript(ReadFile(options.journeys / "BenchLevelReady.drive"))) return false;

    const Match3::Field& field = *Match3::Match3Logic::inst->gf->field;
    const Match3::Index left = field.ItrToIndex(kSuperCells[0]);
    const Match3::Index right = field.ItrToIndex(kSuperCells[1]);
    long long probeBytes = 0;
    const long long readBefore = BytesRead(probeBytes);
    frames.Restart();
    Profile(options.profiled == "level");
    const std::string cascade = fmt::format("swap {},{} {},{}\nwait {}\nwait until boardready timeout {}\n", left.i,
                                            left.j, right.i, right.j, kCascadeSeconds, kCascadeTimeout);
    if (!driver.RunScript(cascade)) return false;
    Profile(false);
    frames.recording = false;
    long long unused = 0;
    const long long read = BytesRead(unused) - readBefore - probeBytes;
    driver.Screenshot(driver.OutputFile("bench_cascaded.png"));
    Print("level_frame_p99_ms", Percentile(frames.ms, 0.99), "ms");
    Print("level_frame_cpu_p99_ms", Percentile(frames.cpuMs, 0.99), "ms");
    Print("level_draw_calls", frames.mostDrawCalls, "calls");
    Print("level_bytes_read", static_cast<double>(read), "bytes");
    std::fprintf(stderr, "game_bench: the cascade took %zu frames, the longest %.2f ms\n", frames.ms.size(),
                 *std::max_element(frames.ms.begin(), frames.ms.end()));

    if (!driver.RunScript(ReadFile(options.journeys / "BenchLevelToMap.drive"))) return false;
    frames.Restart();
    Profile(options.profiled == "map");
    driver.Wait(kMapRestSeconds);
    const glm::vec2 from{Driver::kScreenWidth / 2.0f, Driver::kScreenHeight * 0.35f};
    const glm::vec2 to{Driver::kScreenWidth / 2.0f, Driver::kScreenHeight * 0.75f};
    driver.Drag(from, to, kMapDragSeconds);
    driver.Wait(kMapAfterDragSeconds);
    Profile(false);
    frames.recording = false;
    Print("map_frame_p99_ms", Percentile(frames.ms, 0.99), "ms");
    Print("map_frame_cpu_p99_ms", Percentile(frames.cpuMs, 0.99), "ms");
    Print("map_draw_calls", frames.mostDrawCalls, "calls");
    return driver.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"game_bench: the game's frame times, start-up and memory, one \"name value unit\" line each."};
    Options options;
    cli.add_option("--journeys", options.journeys, "Folder of the bench's scripts")->required();
    cli.add_option("--catalogue", options.catalogue, "The bench's level catalogue")->required();
    cli.add_option("--out", options.out, "Folder for the screenshots");
    cli.add_option("--seed", options.seed, "Seed of the random numbers");
    cli.add_option("--part", options.part, "What to measure: way, level (and the map) or all")
        ->check(CLI::IsMember({"way", "level", "all"}));
    cli.add_option("--profile", options.profiled, "The frames that perf records (PERF_CTL_FIFO): level or map")
        ->check(CLI::IsMember({"level", "map"}));
    CLI11_PARSE(cli, argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (options.part != "level" && !MeasureTheWay(options)) return 1;
        if (options.part != "way" && !MeasureLevelAndMap(options)) return 1;
    } catch (const tartlet::drive::DriveError& error) {
        std::cerr << "game_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
