#pragma once
// The level catalogue: every level of the game in chapters, held as one XML document. LevelManager
// is its app-wide single instance. It loads the catalogue at start-up (again when the game data
// brings a newer text), hands the selected level from the map to the level scene (selectChapter,
// selectLevel, selectLevelData), computes stars from scores, and offers the level editor's
// operations (add, remove and reorder levels, save to the data folder, the text for upload).
//
// The document (root "xml", version "11.01"): chapters/chapter, each with level_data/level; a
// level has attributes and the elements field, requirements, steps, displays, rewards,
// portalEnters, portalExits, facories, special, bee and jd. Reading is tolerant: either quote
// style, missing attributes and elements (they keep their defaults), unknown attributes, dates
// with a fraction or a zone, any board size. Values that cannot be used (cells off the board,
// unknown piece types, lists of the wrong length, words where numbers belong) are logged and
// skipped when the catalogue is read, so the board view and the rules get only usable levels.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// What a factory cell produces.
enum class FactoryType : int {
    None = 0,
    Airplane = 1,
    VerticalBomb = 2,
    Super = 3,
    CoockieAirplane = 4,
    Coockie = 5,
    VerticalBombAirplane = 6,
};

class LevelManager : public tartlet::Component {
public:
    /// Every save and every upload text writes this version.
    static constexpr std::string_view kVersion = "11.01";
    static constexpr std::string_view kFileName = "levels.xml";

    /// A goal ("t_steps" 20, "t_matchElem3" 15 ...) or a reward (a booster name and a count).
    struct StatData {
        std::string stat;
        int count = 0;
        bool operator==(const StatData&) const = default;
    };
    /// One entry of the step script: after move `step`, exchange itrStart and itrEnd, or reveal itrNew.
    struct StepData {
        int step = -1;
        int itrStart = -1;
        int itrEnd = -1;
        int itrNew = -1;
        bool operator==(const StepData&) const = default;
    };
    /// One screen of a multi-screen level: the cell it centres on.
    struct DisplayData {
        int pivot = -1;
        bool operator==(const DisplayData&) const = default;
    };
    struct PortalEnter {
        int itr = -1;
        int id = -1;
        bool operator==(const PortalEnter&) const = default;
    };
    struct PortalExit {
        int itr = -1;
        int id = -1;
        bool operator==(const PortalExit&) const = default;
    };
    struct Factory {
        int itr = -1;
        int chance = 0;  // percent
        FactoryType type = FactoryType::None;
        bool operator==(const Factory&) const = default;
    };
    struct SpecialData {
        int chance = 0;
        std::string indexes;  // cells of preset special pieces, joined by spaces
        bool IsValid() const { return !indexes.empty() || chance > 0; }
        bool operator==(const SpecialData&) const = default;
    };
    struct BeeData {
        int max = 0;
        int min = 0;
        bool IsValid() const { return max > 0 && min > 0 && max >= min; }
        bool operator==(const BeeData&) const = default;
    };
    struct JdData {
        int min = 0;
        int max = 0;  // 0 stands for the goal's count
        int num = 0;
        bool IsValid() const { return num > 0 && min > 0; }
        bool operator==(const JdData&) const = default;
    };
    /// The board: per-cell lists, one entry per cell in cell order (itr = i * cols + j), joined by
    /// single spaces. `rows` counts cells along i (the board's horizontal axis), `cols` along j.
    struct FieldData {
        static constexpr int kDefaultSide = 9;
        int rows = kDefaultSide;
        int cols = kDefaultSide;
        std::string types;        // piece type + 1; 0 = no piece
        std::string flags;        // the cell's layers as a signed 64-bit decimal
        std::string bonuses;      // the piece's bonus kind; may be shorter than the board
        std::string wind;         // the cell's wind; may be empty (all down)
        std::string enterPoints;  // "True" or "False"; no "True" lets the board view choose
        bool operator==(const FieldData&) const = default;
    };
    /// One level's definition.
    struct LevelData {
        LevelData();

        int index = 0;     // number within its chapter, from 0
        int levelVer = 1;  // the editor adds 1 on each save
        tartlet::DateTime levelVerDate;
        std::string typesChance;  // "type:weight;type:weight..."; empty keeps the default table
        std::string starsScore = "1000;3000;5000";
        FieldData field;
        std::vector<StatData> requirements;
        std::vector<StepData> steps;
        std::vector<DisplayData> displays;
        std::vector<StatData> rewards;
        std::vector<PortalEnter> enters;
        std::vector<PortalExit> exits;
        std::vector<Factory> factories;
        bool isBattle = false;
        bool isHard = false;
        bool isShowChocolate = false;
        std::array<int, 7> jewelSprite{};  // picture variant of each colour; 0 = the standard one
        SpecialData special;
        BeeData bee;
        JdData jd;

        /// 0 to 3 by the three thresholds of `starsScore`; 0 unless they are three numbers.
        int GetStarsByScore(int score) const;
        /// Threshold `stars` (1-based); a count outside 1..3 takes the nearest, unusable
        /// thresholds give 0. Both are logged.
        int GetScoreByStars(int stars) const;
        /// `count` of the first requirement of that statistic, 0 for none.
        int GetRequirementNeed(std::string_view statName) const;
        /// The backdrop by index: 0 up to 20, 1 for 21 to 39, 2 for 40 to 60, 0 above.
        int location() const;
        bool operator==(const LevelData&) const = default;
    };
    struct Chapter {
        std::vector<LevelData> levels;
        bool operator==(const Chapter&) const = default;
    };
    struct RootData {
        std::string version = "1.0.0";
        std::vector<Chapter> chapters;
        bool operator==(const RootData&) const = default;
    };

    static tartlet::Ref<LevelManager> inst;
    static void Describe(tartlet::Schema<LevelManager>& schema);

    /// Always kVersion.
    std::string version() const { return std::string(kVersion); }
    /// Stores the text as the preference "levels_version" (the editor's setting).
    void version(std::string_view text);

    int chaptersCount() const { return static_cast<int>(data.chapters.size()); }
    /// 0 for a chapter outside the catalogue.
    int GetLevelsCount(int chapter) const;

    int selectChapter() const { return _selectChapter; }
    /// Clamped to the chapters; a change of chapter selects its level 0.
    void selectChapter(int chapter);
    int selectLevel() const { return _selectLevel; }
    /// Clamped to the levels of the selected chapter.
    void selectLevel(int level);
    LevelData* selectLevelData() { return GetLevelData(_selectChapter, _selectLevel); }
    /// The level, or none outside the catalogue.
    LevelData* GetLevelData(int chapter, int level);

    // ---- the editor's operations; positions outside the catalogue are logged and change nothing
    void AddChapter();
    LevelData* AddLevel(int chapter);
    /// Chapter 0 stays.
    void RemoveChapter(int chapter);
    /// Removes the level and numbers the chapter's levels by position again.
    void RemoveLevel(int chapter, int levelId);
    /// Moves the level at `from` to position `to` and numbers the levels by position.
    void FlipLevels(int chapter, int from, int to);

    /// Replaces the catalogue by the document in `text`; false (catalogue unchanged) when it is no
    /// catalogue document.
    bool LoadFromString(std::string_view text);
    /// Downloads the catalogue of this version from the maker's web server (setting "web.host")
    /// in the background; a catalogue that comes replaces this one and the scene loads again
    /// (the preloader goes on to the map), with a message. A missing version, an empty answer
    /// or a failed request leave the catalogue as it was, also with a message.
    void LoadFromServer();
    /// Writes "levels.xml" in the data folder; false (logged) when it could not be written.
    bool Save();
    /// The catalogue document as text, version "11.01".
    std::string GetLevelsStr();

    // ---- the document, for the editor's transfer and the tools
    static bool Parse(std::string_view text, RootData& out, std::string& error);
    static std::string Write(const RootData& root);
    /// Logs and mends what cannot be used: see the file comment.
    static void CheckLevel(LevelData& level, std::string_view where);

    std::string filePath;   // the catalogue inside the development project (editor runs only)
    std::string textAsset;  // the catalogue shipped with the game, below the asset folders
    RootData data;

protected:
    void OnCreated() override;

private:
    void ClampSelection();
    tartlet::Routine Download();

    int _selectChapter = 0;
    int _selectLevel = 0;
};
