#include "LevelFixture.h"

namespace match3test {
TARTLET_COMPONENT(MessageProbe)
}  // namespace match3test
