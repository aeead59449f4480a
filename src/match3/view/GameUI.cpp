/*
 * Registers tartlet::GameUI as a component under the name GameUI, without its namespace.
 */
#include "match3/view/GameUI.h"

TARTLET_COMPONENT_NAMED(tartlet::GameUI, "GameUI")
