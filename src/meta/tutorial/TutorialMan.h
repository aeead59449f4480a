#pragma once
// The event-driven tutorial of a scene (the map's and the level's): an ordered list of steps, each
// shown by the first event that it waits for on the current level and closed by its close event.
// Every subsystem reports player actions with Notify and asks isShowStep before acting on input.
// Completed steps are kept in the integer store as "tut_step" + step id; the save calls Load,
// Save and Reset around its own reads and writes.
//
// A started step is pending (the shade is up) for its delay, then showing. At most one step is
// pending or showing at a time: a step that is already pending or showing is not started again by
// a repeated event, and a step that comes due while another shows waits, with the shade off, until
// that one closes.
//
// While the player has one of the level's own panels open over the board (pause, menu, settings,
// the leave question, the out-of-moves offer), the cards of the tutorial fade out through the
// CanvasGroup on this object and take no presses; they come back as that panel closes.

#include "engine/core/Component.h"
#include "meta/tutorial/TutorialEvent.h"

#include <string>
#include <vector>

namespace tartlet {

class Image;
class UIBasePanel;

class TutorialMan : public Component {
public:
    /// One step of the list; the list order is the priority order.
    struct TutorStep {
        static void Describe(Schema<TutorStep>& schema);

        std::string id;
        int intIdforAnalytics = 0;
        Ref<UIBasePanel> panel;
        TutorialEvent showEvent = TutorialEvent::None;
        TutorialEvent closeEvent = TutorialEvent::None;
        std::string nextId;
        float delay = 0.5f;  // seconds before the panel shows
        int curLevel = -1;   // 0-based level index; -1: any level
        bool canSave = true;
        std::vector<std::string> closeIds;
        bool isComplete = false;

        bool CanShow(int level) const { return (curLevel < 0 || curLevel == level) && !isComplete; }
    };

    static void Describe(Schema<TutorialMan>& schema);

    /// The tutorial manager of the running scene; none when the scene has none (callers check).
    static inline Ref<TutorialMan> inst;

    /// A step is showing, or the input-blocking shade is up.
    bool isShowStep() const { return showingStep_ >= 0 || shadeOn_; }
    /// Some step is tied to exactly this level.
    bool isTutorialinLevel(int level) const;

    void Notify(TutorialEvent event);
    /// Each step's completion from the integer store ("tut_step" + id).
    void Load();
    /// Each step's completion into the integer store (1 or 0).
    void Save();
    /// Forgets the showing step; every step not complete.
    void Reset();
    /// Starts showing the step, whatever its state (unless it is already pending or showing).
    void ShowStepById(const std::string& id);
    TutorStep* GetStepById(const std::string& id);
    /// Marks the step complete without showing it.
    void CloseStepById(const std::string& id);
    void CompleteShowingStep();
    /// Hides the showing step's panel; the step stays as it is.
    void CloseCurStep();
    /// The level is being left (won, lost or quit): the showing step's panel goes and a step still
    /// waiting for its delay never comes up; neither is marked complete, so it is taught next time.
    void LeaveLevel();
    /// The booster gifts of the steps that carry one.
    void AddItemStep(const std::string& id);

    /// The step on screen, or none.
    TutorStep* showingStep();

    std::string testTutorialId;
    std::vector<TutorStep> steps;
    /// The shade that blocks input while a step is about to appear; the own image when not set.
    Ref<Image> panel;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Routine ShowStep(int index);
    void StartStep(int index);
    void Shade(bool on);
    int IndexOf(const std::string& id) const;
    static int CurrentLevel();
    /// One of the level's panels that the player opens over the board is on screen.
    static bool LevelPanelOpen();

    int showingStep_ = -1;  // index into steps
    int pendingStep_ = -1;  // started, waiting for its delay
    RoutineHandle pendingRoutine_;
    bool shadeOn_ = false;
};

}  // namespace tartlet
