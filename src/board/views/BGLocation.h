#pragma once
// Backdrops by the level's location. BGLocation shows the level backdrop "bg_" + location (0, 1 or
// 2) on its sprite renderer, or "bg_0" where that picture is missing. LocationSelectChild shows
// one child of its object by location (child 0 where it has no such child). The level panels'
// normal and hard pictures are BGData (board/panels).

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <string>

class BGLocation : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BGLocation>& schema);
    /// The backdrop sprite of a location: "<folder>bg_<location>", else "<folder>bg_0".
    static tartlet::SpriteRef BackdropFor(const std::string& folder, int location);

    /// Where the backdrops lie among the sprites.
    std::string folder = "board/backdrops/";

protected:
    void OnStarted() override;
};

class LocationSelectChild : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<LocationSelectChild>& schema);

protected:
    void OnStarted() override;
};
