#pragma once
// The level's title as every level panel and the header show it: the term "Level" used as a
// format with the 1-based level number ("Level 12"); "Level {0}" when the term is missing.

#include "core/text/Localization.h"
#include "engine/core/Format.h"

#include <string>

inline std::string LevelTitle(int levelIndex) {
    return tartlet::Format(Localization::GetText("Level", "Level {0}"), levelIndex + 1);
}
