/*
 * Keeps the component macros of the two animation probes in one source file.
 */
#include "AnimationFixture.h"

namespace tartlet::testing {

TARTLET_COMPONENT(AnimProbe)
TARTLET_COMPONENT(AnimTinted)

}  // namespace tartlet::testing
