// The catalogue's single instance: start-up, selection, stars and the editor's operations.
#include "match3/levels/LevelManager.h"

#include "core/panels/UIMsgPanel.h"
#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

tartlet::Ref<LevelManager> LevelManager::inst;

void LevelManager::Describe(tartlet::Schema<LevelManager>& schema) {
    schema.Field("filePath", &LevelManager::filePath);
    schema.Field("textAsset", &LevelManager::textAsset);
    schema.Operation("Save", &LevelManager::Save);
    schema.Operation("AddChapter", &LevelManager::AddChapter);
    schema.Operation("LoadFromServer", &LevelManager::LoadFromServer);
}
TARTLET_COMPONENT(LevelManager)

namespace {

// The catalogues on the maker's web server: "<host>vantor/<version>level.txt".
/// After the web host; the catalogue version goes into the placeholder, a cache breaker after "u=".
constexpr std::string_view kServerAddress = "vantor/{0}level.txt?u=";
constexpr int kCacheBusterEnd = 10'000'000;  // the download's query number is below this
constexpr std::string_view kPreloaderScene = "Preloader";
constexpr std::string_view kMapScene = "Map";

// The editor's defaults for a new level.
constexpr int kNewLevelSteps = 10;
constexpr std::string_view kNewLevelTypesChance = "1:100;2:100;3:100;4:100;5:100";
constexpr std::string_view kNewLevelStarsScore = "2000;3000;4000";
constexpr int kStarThresholds = 3;

// Backdrops change after these level indexes.
constexpr int kFirstLocationEnd = 20;
constexpr int kSecondLocationEnd = 39;
constexpr int kThirdLocationEnd = 60;

/// The three thresholds of a "a;b;c" text; false (and a log line for words) when unusable.
bool ReadThresholds(std::string_view text, std::array<int, kStarThresholds>& thresholds) {
    int count = 0;
    std::size_t start = 0;
    // `<=` lets the part after a trailing ';' be read too, so "1;2;3;" has a fourth, empty part
    // and is refused. For "2000;3000;4000" the parts end at 4, 9 and 14, and start = 15 ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // Checked before the write below, so the index never passes the array's end.
        if (count == kStarThresholds) return false;  // more than three parts
        int value = 0;
        auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number: "20x" stops early and an empty part gives an error.
        if (error != std::errc() || last != part.data() + part.size()) {
            tartlet::Log::Warning("LevelManager.LevelData - starsScore '{}' holds '{}', which is no number", text,
                                  part);
            return false;
        }
        thresholds[count++] = value;
        start = end + 1;
    }
    return count == kStarThresholds;
}

}  // namespace

// ---- LevelData

LevelManager::LevelData::LevelData() {
    // A level made while no engine runs keeps the member's initial date.
    if (tartlet::Engine::hasCurrent()) levelVerDate = tartlet::Engine::current().clock().Now();
}

int LevelManager::LevelData::GetStarsByScore(int score) const {
    std::array<int, kStarThresholds> thresholds{};
    if (!ReadThresholds(starsScore, thresholds)) return 0;
    // Tested from the top, so the highest threshold reached wins: with "2000;3000;4000" a score of
    // 3500 misses 4000, meets 3000 and gives 2 stars.
    for (int stars = kStarThresholds; stars > 0; --stars) {
        if (score >= thresholds[stars - 1]) return stars;
    }
    return 0;
}

int LevelManager::LevelData::GetScoreByStars(int stars) const {
    std::array<int, kStarThresholds> thresholds{};
    if (!ReadThresholds(starsScore, thresholds)) {
        tartlet::Log::Warning("LevelManager.GetScoreByStars - starsScore '{}' gives no three thresholds", starsScore);
        return 0;
    }
    if (stars < 1 || stars > kStarThresholds) {
        tartlet::Log::Warning("LevelManager.GetScoreByStars - {} stars is outside 1 to 3", stars);
        // An out-of-range count is pulled in rather than refused: 5 stars answer with the third
        // threshold, 0 stars with the first.
        stars = std::clamp(stars, 1, kStarThresholds);
    }
    return thresholds[stars - 1];
}

int LevelManager::LevelData::GetRequirementNeed(std::string_view statName) const {
    for (const StatData& requirement : requirements) {
        if (requirement.stat == statName) return requirement.count;
    }
    // No requirement on that statistic; when two share a name, the first one's count is returned.
    return 0;
}

// Indexes 0 to 20 give 0, 21 to 39 give 1, 40 to 60 give 2, and from 61 on the first backdrop
// returns.
int LevelManager::LevelData::location() const {
    if (index <= kFirstLocationEnd) return 0;
    if (index <= kSecondLocationEnd) return 1;
    if (index <= kThirdLocationEnd) return 2;
    return 0;
}

// ---- start-up

void LevelManager::OnCreated() {
    // The first live instance keeps the role; a later one leaves before it loads anything.
    if (inst && inst.get() != this) return;
    inst = this;
    data = RootData{};
    if (!textAsset.empty()) {
        std::string path = engine().assets().Find(textAsset);
        auto file = tartlet::AtomicFile::Read(path);
        if (path.empty() || !file.exists) {
            tartlet::Log::Warning("LevelManager - no catalogue '{}'", textAsset);
        } else {
            LoadFromString(file.contents);
        }
    }
    // Covers an unset, unfound or unreadable catalogue as well as one without chapters, so
    // start-up ends with at least one chapter.
    if (data.chapters.empty()) AddChapter();
}

void LevelManager::version(std::string_view text) {
    if (auto* preferences = engine().Service<tartlet::Preferences>()) preferences->SetString("levels_version", text);
}

// ---- selection

int LevelManager::GetLevelsCount(int chapter) const {
    if (chapter < 0 || chapter >= chaptersCount()) return 0;
    return static_cast<int>(data.chapters[chapter].levels.size());
}

void LevelManager::selectChapter(int chapter) {
    // std::clamp needs a high bound not below the low one, which an empty catalogue would break.
    if (chaptersCount() == 0) return;
    chapter = std::clamp(chapter, 0, chaptersCount() - 1);
    // A level index belongs to its chapter, so a real change starts at level 0 while reselecting
    // the same chapter keeps the level.
    if (chapter != _selectChapter) _selectLevel = 0;
    _selectChapter = chapter;
}

void LevelManager::selectLevel(int level) {
    _selectLevel = level;
    if (_selectChapter >= 0 && _selectChapter < chaptersCount()) {
        // With 12 levels a request for 20 selects 11; the inner max gives an empty chapter the
        // bounds 0 and 0.
        _selectLevel = std::clamp(level, 0, std::max(GetLevelsCount(_selectChapter) - 1, 0));
    }
}

// The pointer goes into the chapter's vector: adding, removing or moving levels, or loading a
// catalogue, can invalidate it.
LevelManager::LevelData* LevelManager::GetLevelData(int chapter, int level) {
    if (chapter < 0 || chapter >= chaptersCount()) return nullptr;
    auto& levels = data.chapters[chapter].levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return &levels[level];
}

// Called after the catalogue shrank or was replaced. With chapter 2 selected and two chapters
// left, the selection becomes chapter 1, level 0; when the chapter still exists, only the level is
// pulled into range.
void LevelManager::ClampSelection() {
    const int chapter = chaptersCount() == 0 ? 0 : std::clamp(_selectChapter, 0, chaptersCount() - 1);
    if (chapter != _selectChapter) {
        _selectChapter = chapter;
        _selectLevel = 0;
    }
    selectLevel(_selectLevel);
}

// ---- editor operations

void LevelManager::AddChapter() {
    // The chapter must exist before AddLevel, which refuses an index outside the list. The new
    // chapter becomes the selected one and starts with one default level.
    data.chapters.emplace_back();
    selectChapter(chaptersCount() - 1);
    AddLevel(chaptersCount() - 1);
}

LevelManager::LevelData* LevelManager::AddLevel(int chapter) {
    if (chapter < 0 || chapter >= chaptersCount()) {
        tartlet::Log::Warning("LevelManager.AddLevel - no chapter {}", chapter);
        return nullptr;
    }
    auto& levels = data.chapters[chapter].levels;
    LevelData& level = levels.emplace_back();
    // Numbered by position, the rule that RemoveLevel and FlipLevels restore after their changes.
    level.index = static_cast<int>(levels.size()) - 1;
    level.requirements.push_back({"t_steps", kNewLevelSteps});
    level.typesChance = kNewLevelTypesChance;
    level.starsScore = kNewLevelStarsScore;
    return &level;
}

void LevelManager::RemoveChapter(int chapter) {
    // Chapter 0 is kept, without a log line, so removal cannot empty the catalogue.
    if (chapter <= 0 || chapter >= chaptersCount()) {
        if (chapter != 0) tartlet::Log::Warning("LevelManager.RemoveChapter - no chapter {}", chapter);
        return;
    }
    data.chapters.erase(data.chapters.begin() + chapter);
    ClampSelection();
}

void LevelManager::RemoveLevel(int chapter, int levelId) {
    if (chapter < 0 || chapter >= chaptersCount() || levelId < 0 || levelId >= GetLevelsCount(chapter)) {
        tartlet::Log::Warning("LevelManager.RemoveLevel - no level {} in chapter {}", levelId, chapter);
        return;
    }
    tartlet::Log::Warning("Был удален уровень {}", levelId + 1);
    auto& levels = data.chapters[chapter].levels;
    // A chapter may lose its last level; GetLevelData then gives null for it.
    levels.erase(levels.begin() + levelId);
    // Number by position, so that removing the first level leaves indexes from 0.
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k].index = static_cast<int>(k);
    ClampSelection();
}

void LevelManager::FlipLevels(int chapter, int from, int to) {
    // GetLevelsCount gives 0 for a bad chapter, so it may run before the check.
    const int count = GetLevelsCount(chapter);
    if (chapter < 0 || chapter >= chaptersCount() || from < 0 || from >= count || to < 0 || to >= count) {
        tartlet::Log::Warning("LevelManager.FlipLevels - cannot move level {} to {} in chapter {}", from, to, chapter);
        return;
    }
    tartlet::Log::Warning("Уровень {} был вставлен перед уровнем {}", from + 1, to + 1);
    auto& levels = data.chapters[chapter].levels;
    LevelData moved = std::move(levels[from]);
    levels.erase(levels.begin() + from);
    // `to` is the final position, since the level has been taken out first: in A B C D, 0 to 2
    // gives B C A D and 3 to 1 gives A D B C. A `to` of count - 1 is the end of the shortened
    // list, still a valid place.
    levels.insert(levels.begin() + to, std::move(moved));
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k].index = static_cast<int>(k);
}

// ---- loading and saving

bool LevelManager::LoadFromString(std::string_view text) {
    // Parsed aside, so text that fails leaves the current catalogue untouched.
    RootData parsed;
    std::string error;
    if (!Parse(text, parsed, error)) {
        tartlet::Log::Error("LevelManager.LoadFromString - {}", error);
        return false;
    }
    for (std::size_t c = 0; c < parsed.chapters.size(); ++c) {
        auto& levels = parsed.chapters[c].levels;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            CheckLevel(levels[l], fmt::format("chapter {} level {}", c, l));
        }
    }
    // Replaces the levels that earlier GetLevelData pointers refer to. The selection is not
    // adjusted here; Download follows up with ClampSelection.
    data = std::move(parsed);
    return true;
}

void LevelManager::LoadFromServer() {
    // Returns before the answer has come; the result shows in the message bar or as a scene load.
    StartRoutine(Download());
}

tartlet::Routine LevelManager::Download() {
    auto* web = engine().Service<tartlet::WebClient>();
    const auto* settings = engine().Service<tartlet::Settings>();
    if (!web) {
        tartlet::Log::Error("LevelManager.LoadServer - no web client");
        tartlet::UIMsgPanel::ShowMsg("Download failed: no web client");
        co_return;
    }
    // The number defeats caches on the way.
    const std::string url = (settings ? settings->GetString("web.host") : std::string()) +
                            fmt::format(kServerAddress, kVersion) +
                            std::to_string(engine().random().Range(0, kCacheBusterEnd));
    struct Answer {
        bool done = false;
        tartlet::WebResponse response;
    };
    // Shared with the callback, so an answer arriving after the routine has ended still has a
    // place to write.
    auto answer = std::make_shared<Answer>();
    web->Get(url, [answer](const tartlet::WebResponse& response) {
        answer->response = response;
        // Set last, since the routine goes on as soon as it sees the flag.
        answer->done = true;
    });
    co_await tartlet::Until([answer] { return answer->done; });
    const tartlet::WebResponse& response = answer->response;
    // Tested before ok(), so a reply with this text gets the message about the missing version
    // whatever its status.
    if (response.body.find("Not Found") != std::string::npos) {
        tartlet::Log::Warning("LevelManager.LoadServer fail - {0} this version not found", kVersion);
        tartlet::UIMsgPanel::ShowMsg(fmt::format("No levels v{} on the server", kVersion));
        co_return;
    }
    if (!response.ok()) {
        tartlet::Log::Error("LevelManager.LoadServer - fail, {}", response.error);
        tartlet::UIMsgPanel::ShowMsg("Download failed: " + response.error);
        co_return;
    }
    if (response.body.empty()) {
        tartlet::Log::Error("LevelManager.LoadServer - fail, text == null");
        tartlet::UIMsgPanel::ShowMsg("Download failed: the server sent nothing");
        co_return;
    }
    if (!LoadFromString(response.body)) {
        tartlet::UIMsgPanel::ShowMsg("Download failed: the server's text is no catalogue");
        co_return;
    }
    if (data.chapters.empty()) AddChapter();
    // The old selection may lie outside the new catalogue.
    ClampSelection();
    tartlet::Log::Info("LevelManager.LoadServer");
    const std::string scene = engine().scene().name();
    if (scene == kPreloaderScene) {
        engine().LoadScene(kMapScene);
        co_return;
    }
    // The message bar keeps its text across the load.
    tartlet::UIMsgPanel::ShowMsg(fmt::format("levels v{0} successfully downloaded from the server", kVersion));
    // Loads the running scene again, so that its objects start over with the new catalogue.
    engine().LoadScene(scene);
}

std::string LevelManager::GetLevelsStr() {
    // Stamped here so that saved text carries this program's version, whatever version the loaded
    // catalogue had.
    data.version = kVersion;
    return Write(data);
}

bool LevelManager::Save() {
    auto* folder = engine().Service<tartlet::DataFolder>();
    if (!folder) {
        tartlet::Log::Warning("LevelManager.Save - no data folder");
        return false;
    }
    const auto path = folder->File(kFileName);
    std::string error;
    if (!tartlet::AtomicFile::Write(path, GetLevelsStr(), error)) {
        tartlet::Log::Error("LevelManager.Save - {}: {}", path.string(), error);
        return false;
    }
    tartlet::Log::Info("LevelManager.Save - {}", path.string());
    return true;
}
