#pragma once
// The switches and the input beside the editor's level list. UIRemoveLevel and UIMoveLevel sit on
// toggles and keep their mode in a static that the level buttons read; each mode is off again
// whenever its toggle is enabled. UIEditCurLevel edits the player's furthest unlocked level, so
// that a designer can open any level on the map.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {
class InputField;
class Toggle;
}  // namespace tartlet

class UIRemoveLevel : public tartlet::Component {
public:
    static inline bool RemoveLevel = false;
    static tartlet::Ref<UIRemoveLevel> inst;
    static void Describe(tartlet::Schema<UIRemoveLevel>& schema);

    void Toggle(bool value) { RemoveLevel = value; }
    /// Stores the mode and shows it on the toggle (when there is one).
    static void Set(bool value);

protected:
    void OnEnabled() override;
    void OnStarted() override { inst = this; }
    void OnDestroyed() override;
};

class UIMoveLevel : public tartlet::Component {
public:
    static inline bool MoveLevel = false;
    static tartlet::Ref<UIMoveLevel> inst;
    static void Describe(tartlet::Schema<UIMoveLevel>& schema);

    void Toggle(bool value) { MoveLevel = value; }
    static void Set(bool value);

protected:
    void OnEnabled() override;
    void OnStarted() override { inst = this; }
    void OnDestroyed() override;
};

class UIEditCurLevel : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIEditCurLevel>& schema);

    /// A whole number becomes the player's current level and the save is written; other text
    /// changes nothing (and says so).
    void OnEndEdit(std::string text);

    tartlet::Ref<tartlet::InputField> input;

protected:
    void OnStarted() override;
};
