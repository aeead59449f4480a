#pragma once
// Quests: tasks in a list panel on the map, each with a run button (a tutorial step leads the
// player to it) while open and a take button that hands out its boosters once its player-data key
// is above 0. The manager's lists start empty and every refresh empties them: no quest source
// exists yet, so the list shows no rows and the home panel's task badge stays hidden (and the
// home page has no button for the panel). Gems are shown on a row and never credited.

#include "core/panels/UIBasePanel.h"
#include "core/types/ItemType.h"
#include "engine/core/Event.h"
#include "engine/render/Sprites.h"

#include <string>
#include <vector>

namespace tartlet {

class Object;
class Preferences;
class Text;

struct QuestReward {
    static void Describe(Schema<QuestReward>& schema);
    ItemType item = ItemType::None;
    int count = 0;
};

struct QuestData {
    static void Describe(Schema<QuestData>& schema);
    std::string name;
    std::string prewQuestName;
    int needLevel = -1;
    std::string openTutorialStepId;
    std::string closeDataParametr;
    int crystal = 0;
    std::vector<QuestReward> rewards;

    bool isNew(const Preferences* prefs) const;
    void Old(Preferences* prefs) const;
};

/// A quest of a tree; nothing uses the tree yet.
struct QuestData2 {
    static void Describe(Schema<QuestData2>& schema);
    std::string name;
    int id = -1;
    int parentId = -1;
    std::vector<int> childIds;
    int needLevel = -1;
    std::string openTutorialStepId, closeDataParametr, description;
    int crystal = 0;
    std::vector<QuestReward> rewards;
    std::vector<Ref<Object>> ReactionObjects;

    bool isNew(const Preferences* prefs) const;
    void Old(Preferences* prefs) const;
};

class QuestManager : public Component {
public:
    static void Describe(Schema<QuestManager>& schema);
    static inline Ref<QuestManager> inst;

    void Refrash();
    static bool CheckComplited(const std::string& closeDataParametr);
    static bool PrevQuestIsComplited(const std::string& prewQuestId) { return CheckComplited(prewQuestId); }
    static bool CheckUsed(const std::string& closeDataParametr);
    static void SetUsed(const std::string& closeDataParametr);
    void TakeRewards(const QuestData& quest);

    std::vector<QuestData> noComplited, complited, waited, used;
    Event<> OnRefrashed;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override { Refrash(); }
};

class UIQuestPanelItem : public Component {
public:
    static void Describe(Schema<UIQuestPanelItem>& schema);
    void Init(const QuestData& quest, bool isComplited);
    void ClickRun();
    void ClickTake();

    QuestData questData;
    Ref<Text> nameQuest;
    Ref<Object> buttonRun, buttonTake, context;
    /// A reward icon (a template name) with an Image "Icon" and a Text "Count".
    std::string rewardTemplate;

private:
    void AddReward(const SpriteRef& sprite, int count);
};

class UIQuestPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIQuestPanel>& schema);
    void Rebuild();

    Ref<Object> contant;
    std::string rowTemplate;

protected:
    void OnShow() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tartlet
