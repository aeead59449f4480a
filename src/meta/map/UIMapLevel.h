#pragma once
// The level buttons of the map. A UI button takes its level from its object's name ("Level (12)"
// is index 12); only the saved current level's button reacts, and it shows the current marker and
// the shine; earlier levels show the disabled look; buttons past the catalogue hide. A click only
// selects the level: the play button starts it. MapLevel is the same for a marker in the world.
// Both look once, at scene start (the map is reloaded after every level).
//
// The home page has room for a few stops; UIMapPath, on their parent, turns the stops' names to
// the page of the path that holds the current level before the stops start, so the current level
// is always in view: with 8 stops, a player on level 20 sees levels 17 to 24.

#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace tartlet {

class Text;

class UIMapLevel : public Component {
public:
    static void Describe(Schema<UIMapLevel>& schema);

    /// The number between the parentheses of a name; -1 when there is none.
    static int IndexFromName(std::string_view name);

    void OnClick();

    Ref<Object> current, disabled, star1, star2, star3, shane;
    Ref<Text> numLabel;
    /// The crumbs of the path that lead to this stop; they hide with it.
    std::vector<Ref<Object>> trail;
    int indexLevel = -1;
    bool enabledLevel = false;

protected:
    void OnStarted() override;
};

class UIMapPath : public Component {
public:
    static void Describe(Schema<UIMapPath>& schema);

    /// The first level index shown for a saved current level (pages of `stops` stops).
    static int FirstShown(int currentLevel, int levelsCount, int stops);

protected:
    void OnCreated() override;
};

class MapLevel : public Component {
public:
    static void Describe(Schema<MapLevel>& schema);

    void OnClick();

    int indexLevel = 0;
    /// The number shown on the marker: the first text among its children, found at start.
    Ref<Text> indexText;

protected:
    void OnStarted() override;
};

}  // namespace tartlet
