// The match-3 vocabulary in scene data.
#include "../engine/EngineFixture.h"

#include "match3/Match3Readers.h"

namespace match3test {
namespace {

using Match3::CellFlag;

// Holds one field for each kind of value to be read. The expected values below differ from these
// defaults, so a field the reader skipped would fail its check.
class LayerSetting : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<LayerSetting>& schema) {
        schema.Field("kind", &LayerSetting::kind);
        schema.Field("wind", &LayerSetting::wind);
        schema.Field("layers", &LayerSetting::layers);
    }
    Match3::BonusType kind = Match3::BonusType::None;
    Match3::Wind wind = Match3::Wind::WindDown;
    CellFlag layers = CellFlag::None;
};
TARTLET_COMPONENT(LayerSetting)

class Match3Readers : public tartlet::testing::EngineTest {};

// An enum may be given by name or by number, and layers also as a list whose flags are combined.
// 268435456 is 1 << 28, the bit of WallUp.
TEST_F(Match3Readers, NamesOrNumbers) {
    LoadScene("S", R"(
objects:
  - {name: A, LayerSetting: {kind: Super, wind: WindLeft, layers: [Lock, Jelly2]}}
  - {name: B, LayerSetting: {kind: 13, wind: 2, layers: 268435456}}
  - {name: C, LayerSetting: {layers: Honey}}
)");
    auto* a = Find("A")->GetComponent<LayerSetting>();
    EXPECT_EQ(a->kind, Match3::BonusType::Super);
    EXPECT_EQ(a->wind, Match3::Wind::WindLeft);
    EXPECT_EQ(a->layers, CellFlag::Lock | CellFlag::Jelly2);
    auto* b = Find("B")->GetComponent<LayerSetting>();
    EXPECT_EQ(b->kind, Match3::BonusType::Airplane);
    EXPECT_EQ(b->wind, Match3::Wind::WindRight);
    EXPECT_EQ(b->layers, CellFlag::WallUp);
    EXPECT_EQ(Find("C")->GetComponent<LayerSetting>()->layers, CellFlag::Honey);

    // An unknown name must be reported with file and line; object D stands on the second line of
    // the text.
    LoadScene("Bad", "objects:\n  - {name: D, LayerSetting: {layers: [Lock, Lava]}}\n");
    // An assertion, since back() on an empty list is undefined.
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("Bad.yaml:2: unknown layer 'Lava'"), std::string::npos) << logged_.back();
}

}  // namespace
}  // namespace match3test
