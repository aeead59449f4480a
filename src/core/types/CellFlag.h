#pragma once
// The layers of one board cell. The app core counts removed layers (GameStatistic::DestroyTile);
// the set itself belongs to the rules' vocabulary.

#include "match3/Match3Types.h"
