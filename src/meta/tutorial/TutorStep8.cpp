/*
 * Registers the step under its name without the namespace.
 */
#include "meta/tutorial/TutorStep8.h"

TARTLET_COMPONENT_NAMED(tartlet::TutorStep8, "TutorStep8")
