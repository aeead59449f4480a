// Data assets load once, are shared, and are checked as strictly as scenes.
#include "../EngineFixture.h"

#include "engine/assets/DataAsset.h"

namespace tartlet::testing {
namespace {

struct Prize {
    int coins = 0;
    std::string item;
    static void Describe(Schema<Prize>& schema) {
        // A prize without coins fails to load, while item may be left out and stays empty, as in
        // the first entry of Daily.yaml below.
        schema.Field("coins", &Prize::coins).Required();
        schema.Field("item", &Prize::item);
    }
};

struct PrizeTable {
    std::vector<Prize> prizes;
    static void Describe(Schema<PrizeTable>& schema) { schema.Field("prizes", &PrizeTable::prizes); }
};

class PrizeBox : public Component {
public:
    static void Describe(Schema<PrizeBox>& schema) { schema.Field("table", &PrizeBox::table); }
    AssetRef<PrizeTable> table;
};
TARTLET_COMPONENT(PrizeBox)

class DataAssets : public EngineTest {};

TEST_F(DataAssets, LoadOnceAndShare) {
    // The scene names this file as rewards/Daily: the path below data/, without the extension.
    Write("data/rewards/Daily.yaml", "prizes:\n  - {coins: 10}\n  - {coins: 50, item: Bomb1}\n");
    LoadScene(
        "S",
        "objects:\n  - {name: A, PrizeBox: {table: rewards/Daily}}\n  - {name: B, PrizeBox: {table: rewards/Daily}}\n");
    auto* a = Find("A")->GetComponent<PrizeBox>();
    auto* b = Find("B")->GetComponent<PrizeBox>();
    ASSERT_TRUE(a->table);
    EXPECT_EQ(a->table->prizes.size(), 2u);
    EXPECT_EQ(a->table->prizes[1].item, "Bomb1");
    // Compares the assets the two references hold, not their contents. Two separately loaded
    // copies would have equal prizes and still fail here.
    EXPECT_EQ(a->table.asset, b->table.asset);
}

TEST_F(DataAssets, BadAssetsFailTheLoad) {
    // The only prize has an item but no coins, which breaks the Required rule in Prize.
    Write("data/Bad.yaml", "prizes:\n  - {item: Bomb1}\n");
    LoadScene("S", "objects:\n  - {name: A, PrizeBox: {table: Bad}}\n");
    // Stops the test here if nothing was logged, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("needs the field 'coins'"), std::string::npos) << logged_.back();
    LoadScene("T", "objects:\n  - {name: A, PrizeBox: {table: Missing}}\n");
    EXPECT_NE(logged_.back().find("no data asset 'Missing'"), std::string::npos) << logged_.back();
}

}  // namespace
}  // namespace tartlet::testing
