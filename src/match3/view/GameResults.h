#pragma once
// What a won level hands to the map: its stars, and whether the map has shown them yet. The level
// summary sets it on a win; the map's star show consumes it once. It outlives scene loads and is
// not saved (a fresh app has nothing to show).

struct GameResults {
    static inline int StarCount = 0;
    static inline bool Used = true;

    static void Set(int starCount) {
        StarCount = starCount;
        Used = false;
    }
};
