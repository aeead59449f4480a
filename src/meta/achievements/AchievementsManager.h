#pragma once
// Achievements: long goals measured on persistent statistics of the player data store. Each has a
// ladder of levels (a need and a gem amount shown); the panel's rows show the progress and a take
// button once the current level's need is met. Taking advances the achievement and reports it;
// no gems are credited. The taken count is scene data: it starts again at each map load.

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"

#include <string>
#include <vector>

struct AchievementLevelData;

namespace tartlet {

class Image;
class Object;
class Text;

class AchievementsManager : public Component {
public:
    struct AchievementLevel {
        static void Describe(Schema<AchievementLevel>& schema);
        int crystal = 0;
        int need = 0;
    };
    struct Achievement {
        static void Describe(Schema<Achievement>& schema);
        std::string name;         // term of the title
        std::string description;  // term of a pattern; {0} is the current need
        std::vector<AchievementLevel> listAchiv;
        SpriteRef Icon;
        std::string statName;
        int curLevel = 0;

        int curValue() const;
        bool isComplete() const { return curLevel >= static_cast<int>(listAchiv.size()); }
        bool isCompleteCur() const;
        const AchievementLevel& curLevelData() const;
        void Reset() { curLevel = 0; }
    };

    static void Describe(Schema<AchievementsManager>& schema);
    static inline Ref<AchievementsManager> inst;

    std::vector<Achievement>& GetItems() { return _items; }
    void ApplyItems(const std::vector<AchievementLevelData>& rows);
    void Reset();
    void Load() {}
    void Save() {}

    std::vector<Achievement> _items;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

class UIAchievementItem : public Component {
public:
    static void Describe(Schema<UIAchievementItem>& schema);
    static constexpr float kCrystalDelay = 1.25f;

    void Init(AchievementsManager::Achievement& achievement);
    void RefreshData();
    void RefreshLevel(const AchievementsManager::AchievementLevel& level, int value);
    void ButtonClickPickUp();
    void ShowCrystal();

    Ref<Image> icon;
    Ref<Text> nameText, descriptionText, crystal, curText;
    /// The progress bar's fill.
    Ref<Image> slider;
    Ref<Object> cubs, completeText, button;
    AchievementsManager::Achievement* itemAchiv = nullptr;

protected:
    void OnEnabled() override {
        if (itemAchiv) RefreshData();
    }
};

/// Marks the scrolling list of achievement rows; the panel fills it.
class UIAchievementScroll : public Component {
public:
    static void Describe(Schema<UIAchievementScroll>&) {}
};

class UIAchievementsPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIAchievementsPanel>& schema);
    /// The take effect over a row; the row calls it before it takes its level.
    void OnTakeAchiv(UIAchievementItem* row);

    Ref<Object> content;
    /// The row template (a template name).
    std::string rowTemplate;
    Ref<Object> crystalFx;

protected:
    void OnStarted() override;
    void OnShow() override;
};

}  // namespace tartlet
