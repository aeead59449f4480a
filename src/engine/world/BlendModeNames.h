#pragma once
// The names data gives blend modes: `blend: Additive`. Every file that reads a BlendMode field
// includes this, so that all of them read it the same way.

#include "engine/data/Readers.h"
#include "engine/render/DrawList.h"

TARTLET_ENUM(tartlet::BlendMode, "Alpha", "Additive");
