#pragma once
// The looks that the obstacle rules start, kept apart from the rules: the destruction effect of a
// layer (a pooled copy of the template named like the layer plus "Fx", for 3 s), and the world
// points where the last obstacle and the last apple went, from which the goal icons fly.
//
// TODO(effects): these belong with the board effects director once it exists; until then the
// obstacle rules, the basket run, the growing spread and the down items call them here.

#include "engine/render/Sprites.h"
#include "match3/Match3Types.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace tartlet {
class Component;
class Object;
}  // namespace tartlet
namespace Fx {
class EffectProc;
}

namespace Match3 {

struct ObstacleFx {
    /// Seconds a layer's destruction effect runs before it goes back to the pool.
    static constexpr float kTileFxSeconds = 3.0f;

    /// The point of the last removed honey, brick, jelly, cat, cookie, nut or down item.
    static inline glm::vec3 lastDestroyPos{0};
    /// The point of the last apple taken from a box.
    static inline glm::vec3 appleDestroyPos{0};

    /// The layer's "Fx" template at a world point and scale, on `host`'s time; nothing when the
    /// pool has no such template.
    static void DestroyTile(tartlet::Component& host, CellFlag layer, glm::vec3 position, glm::vec3 scale);
    /// The same at a tile object's world point and scale.
    static void DestroyTile(tartlet::Component& host, const tartlet::Object& tile, CellFlag layer);
    /// A pooled copy of the named template under `parent` (none: the scene root), or none when
    /// the pool has no such template; nothing is logged.
    static tartlet::Object* TakeNamed(std::string_view name, tartlet::Object* parent = nullptr);
    /// A copy of the named template, not from the pool's free list; none without it.
    static tartlet::Object* MakeNamed(std::string_view name, tartlet::Object* parent = nullptr);
    /// The picture of a colour for flights to and from the board: the pool's "t_matchElem" + colour
    /// when it has one (the level's variant), else the piece's own picture.
    static tartlet::SpriteRef ColourSprite(int colour);
    /// Puts the sprite on the object's sprite renderer, drawn at `order`; nothing without either.
    static void ShowSprite(tartlet::Object& obj, const tartlet::SpriteRef& sprite, int order);
    /// The object's effect runner, added when it has none.
    static Fx::EffectProc& Runner(tartlet::Object& obj);
    /// The removal look of a down item: its running effects finish, then it shrinks to nothing.
    static void ShrinkAway(tartlet::Object& piece, float seconds);
};

}  // namespace Match3
