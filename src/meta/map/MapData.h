#pragma once
// A snapshot record of the map and of one object placed on it. Nothing fills or reads them yet:
// they are the shape a saved map layout would take (the shop's placed items would be its objects).

#include <string>
#include <vector>

namespace tartlet {

/// One placed map object: its name `n` and model `m`, cell `x`, `y`, flip `f` and index `i`.
struct MapObjectData {
    std::string n, m;
    int x = 0, y = 0, f = 0, i = 0;
};

struct MapData {
    int uniqueIndex = 0;
    int currentLevel = 0;
    std::string v = "1.0.0";
    std::vector<MapObjectData> objs;
};

}  // namespace tartlet
