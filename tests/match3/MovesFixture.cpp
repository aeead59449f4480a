#include "MovesFixture.h"

namespace match3test {
TARTLET_COMPONENT(ReleaseProbe)
}  // namespace match3test
