#include "meta/map/UIMap.h"

TARTLET_COMPONENT_NAMED(tartlet::UIMap, "UIMap")
