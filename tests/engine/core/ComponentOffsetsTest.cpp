// The offset table answers as dynamic_cast does, for parts at any distance from the component and
// whatever order the types are asked in (the last type asked is kept apart from the table).
#include "engine/core/ComponentOffsets.h"

#include <gtest/gtest.h>

#include <vector>

namespace tartlet::testing {
namespace {

struct Probe {
    virtual ~Probe() = default;
    int probe = 1;
};
struct Padding {
    virtual ~Padding() = default;
    double pad[3]{};
};
class Plain : public Component {};
class ProbeAfter : public Component, public Padding, public Probe {};
class ProbeBefore : public Padding, public Probe, public Component {};

TEST(ComponentOffsets, AnswersAsTheCastForEveryTypeInAnyOrder) {
    Plain plain;
    ProbeAfter after;
    ProbeBefore before;
    const std::vector<Component*> asked = {&after, &plain, &before, &after, &after, &before, &plain, &plain};
    for (Component* component : asked) {
        EXPECT_EQ(ComponentOffsets<Probe>::Cast(component), dynamic_cast<Probe*>(component));
        EXPECT_EQ(ComponentOffsets<ProbeBefore>::Cast(component), dynamic_cast<ProbeBefore*>(component));
        const Component* constant = component;
        EXPECT_EQ(ComponentOffsets<Probe>::Cast(constant), dynamic_cast<const Probe*>(constant));
    }
    EXPECT_EQ(ComponentOffsets<Probe>::Cast(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace tartlet::testing
