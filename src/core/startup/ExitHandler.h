#pragma once
// The back key (Esc) of one scene. A press acts on the current panel as that panel's
// BackBehaviour says; with no panel up it asks before quitting on the map, asks about the life in
// a level where a move was made, and otherwise returns to the map. Presses within 0.4 s of real
// time of the last one are ignored. Each scene has its own handler; it is never kept across
// loads, since `loading` stays set once it has started a switch, and the start-up scene has none,
// so the key cannot skip start-up.

#include "engine/core/Component.h"

#include <string_view>

namespace tartlet {

class ExitHandler : public Component {
public:
    static void Describe(Schema<ExitHandler>& schema);

    static constexpr std::string_view TitleKey = "CloseGameTitle";
    static constexpr std::string_view DescriptionKey = "CloseGameDescription";
    static constexpr float kRepeatGuard = 0.4f;  // seconds of real time

    static inline Ref<ExitHandler> inst;

    void ShowDialogue();

    bool loading = false;
    float lastClick = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace tartlet
