#pragma once
// The flight of a bonus icon onto the board: a copy of a pooled effect template flies along a path
// of world points and goes back to the pool when it lands. The end of a level flies its leftover
// moves from the moves counter; the power meter flies its Super from the meter. The flight is only
// a look: the rules wait for it by their own timers. Without the pool or the template nothing flies.

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace tartlet {
class Object;
}

namespace Match3 {

struct BonusFlight {
    static constexpr std::string_view kSuperBonusFx = "SuperBonusFx";

    /// The flying copy, or none. `grow` scales it from 0.2 to 1 during the flight.
    static tartlet::Object* Fly(std::string_view templateName, const std::vector<glm::vec3>& path, float seconds,
                                bool grow = false);
};

}  // namespace Match3
