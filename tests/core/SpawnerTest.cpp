// The object pool: growth and reuse, what a reused copy looks like, named templates, and what
// happens without a pool.
#include "CoreFixture.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "core/pool/Spawner.h"
#include "engine/data/Readers.h"

namespace tartlet::testing {
namespace {

/// Counts what a pooled copy goes through.
class PoolProbe : public Component {
public:
    // Registers Reset under its name, which lets the pool's "Reset" message reach the probe on
    // each copy handed out.
    static void Describe(Schema<PoolProbe>& schema) { schema.Operation("Reset", &PoolProbe::Reset); }
    void Reset() { ++resets; }
    // Stays at 1 however often a copy is reused, while resets grows with every hand-out, the first
    // included.
    int starts = 0;
    int resets = 0;

protected:
    void OnStarted() override { ++starts; }
};
TARTLET_COMPONENT(PoolProbe)

class Pool : public CoreTest {
protected:
    // Spark carries an effect runner and a probe, Star is left out of the configured pools, and
    // Fixed serves the pool that may not grow.
    Pool() {
        Write("templates/fx/Spark.yaml", "name: Spark\nEffectProc: {}\nPoolProbe: {}\n");
        Write("templates/fx/Star.yaml", "name: Star\nPoolProbe: {}\n");
        Write("templates/fx/Fixed.yaml", "name: Fixed\n");
    }

    // By default there is a growing pool of three Sparks and a fixed pool of one. The storage
    // object also carries the Assets table that turns names into templates, and Board is a parent
    // outside the pool.
    void Start(const std::string& pools =
                   "[{template: fx/Spark, size: 3}, {template: fx/Fixed, size: 1, "
                   "isDynamic: false}]") {
        LoadScene("Level",
                  "objects:\n"
                  "  - name: Pool\n"
                  "    Spawner: {pool: " +
                      pools +
                      "}\n"
                      "    Assets: {assets: [{name: spark, template: fx/Spark}, {template: fx/Star},\n"
                      "                      {name: icon, sprite: kit/icon}]}\n"
                      "  - {name: Board}\n");
    }

    // Child order is creation order here, so the list also shows how the copies were numbered.
    static std::vector<std::string> Names(Object* parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(Pool, ConfiguredCopiesWaitInactiveAndAGrownCopySkipsANumber) {
    Start();
    Object* pool = Find("Pool");
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"Spark0", "Spark1", "Spark2", "Fixed0"}));
    for (const auto& child : pool->children()) EXPECT_FALSE(child->activeSelf());

    const TemplateName spark{"fx/Spark"};
    std::vector<Object*> out;
    // Three hand-outs empty the pool as Spark2, Spark1, Spark0, and the fourth makes it grow. A
    // grown copy is numbered with the new size, so size 4 gives Spark4 and there is no Spark3.
    for (int i = 0; i < 4; ++i) out.push_back(Spawner::Instantiate(spark, Find("Board")));
    EXPECT_EQ(out[0]->name(), "Spark2") << "last in, first out";
    EXPECT_EQ(out[3]->name(), "Spark4");
    EXPECT_EQ(Spawner::GetObjectPool(spark).size, 4);

    // Two returns in the order A, B come back out as B, A.
    Spawner::Destroy(out[0]);
    Spawner::Destroy(out[1]);
    EXPECT_EQ(Spawner::Instantiate(spark), out[1]);
    EXPECT_EQ(Spawner::Instantiate(spark), out[0]);
}

TEST_F(Pool, ATemplateAskedForTheFirstTimeGetsAGrowingPoolOfOne) {
    Start();
    const TemplateName star{"fx/Star"};
    Object* first = Spawner::Instantiate(star);
    EXPECT_EQ(first->name(), "Star0");
    // The pool made on demand holds one copy, Star0, which is already out. The next request grows
    // it to size 2 and so yields Star2.
    EXPECT_TRUE(Spawner::IsEmpty(star));
    Object* second = Spawner::Instantiate(star);
    EXPECT_EQ(second->name(), "Star2");
    EXPECT_EQ(Spawner::GetObjectPool(star).size, 2);
}

TEST_F(Pool, AReturnedCopyComesBackFreshAndIsNotStartedAgain) {
    Start();
    Object* board = Find("Board");
    // A moved and turned parent tells world values from local ones: a copy placed at the world
    // origin without world rotation must have a local angle of -30 degrees here.
    board->position({5, 5, 0});
    board->localEuler({0, 0, 30});
    Object* copy = Spawner::Instantiate("spark", board);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), board);
    Frames(1);
    auto* probe = copy->GetComponent<PoolProbe>();
    EXPECT_EQ(probe->starts, 1);
    // The message is sent on the first hand-out too, not just on reuse.
    EXPECT_EQ(probe->resets, 1);

    // Position, angle, scale and a running effect are all disturbed before the return, so anything
    // the pool failed to restore would show on the next hand-out.
    copy->position({1, 2, 3});
    copy->localEuler({0, 0, 45});
    copy->localScale(glm::vec3(3));
    auto* runner = copy->GetComponent<Fx::EffectProc>();
    runner->AddEffect(std::make_shared<Fx::FxMove>(copy, 1));
    Spawner::Destroy(copy);
    EXPECT_FALSE(copy->activeSelf());
    // A return also moves the copy from the board back under the storage object.
    EXPECT_EQ(copy->parent(), Find("Pool"));

    EXPECT_EQ(Spawner::Instantiate("spark", board), copy);
    Frames(1);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NEAR(glm::length(copy->position()), 0, 1e-5f);
    EXPECT_NEAR(copy->localEuler().z, -30, 1e-3f) << "no world rotation under the turned board";
    EXPECT_EQ(copy->localScale(), glm::vec3(1));
    EXPECT_FALSE(runner->haveFx()) << "the \"Reset\" message cleared the effects";
    EXPECT_EQ(probe->resets, 2);
    EXPECT_EQ(probe->starts, 1);
}

TEST_F(Pool, ObjectsThePoolDoesNotTrackAreDestroyedAtTheEndOfTheFrame) {
    Start();
    // Ref turns false once its object is destroyed, which makes the moment of destruction visible
    // without touching a dead pointer.
    Ref<Object> stranger(engine_->scene().CreateObject("Stranger"));
    Spawner::Destroy(stranger.get());
    EXPECT_TRUE(stranger) << "destroyed at the end of the frame";
    Frames(1);
    EXPECT_FALSE(stranger);

    // A fixed pool that runs dry hands out untracked copies, which are not kept.
    const TemplateName fixed{"fx/Fixed"};
    Object* tracked = Spawner::Instantiate(fixed);
    // The single copy is already out and the pool may not grow, so this is a plain instance. Its
    // name has no number, and giving it back destroys it instead of storing it.
    Ref<Object> extra(Spawner::Instantiate(fixed));
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->name(), "Fixed");
    Spawner::Destroy(extra.get());
    Frames(1);
    EXPECT_FALSE(extra);

    // A tracked copy handed out without a parent stays under the storage; returning it twice
    // still puts it on the free list once.
    EXPECT_EQ(tracked->parent(), Find("Pool"));
    Spawner::Destroy(tracked);
    Spawner::Destroy(tracked);
    EXPECT_FALSE(tracked->activeSelf());
    // Had the second return added another entry to the free list, the next line would hand out the
    // same object twice.
    EXPECT_EQ(Spawner::Instantiate(fixed), tracked);
    EXPECT_NE(Spawner::Instantiate(fixed), tracked);
}

TEST_F(Pool, NamesResolveThroughTheAssetsTableOnThePoolsObject) {
    Start();
    auto* table = Find("Pool")->GetComponent<::Assets>();
    EXPECT_EQ(table->GetTemplate("Star").name, "fx/Star") << "an unnamed entry goes by its template's name";
    EXPECT_EQ(table->GetSprite("icon").name, "kit/icon");
    EXPECT_FALSE(table->GetTemplate("icon")) << "a sprite is not a template";

    ASSERT_TRUE(Spawner::Instantiate("Star"));
    logged_.clear();
    // Both a sprite's name and an unknown name give null, and each logs one message.
    EXPECT_FALSE(Spawner::Instantiate("icon"));
    EXPECT_FALSE(Spawner::Instantiate("nothing"));
    ASSERT_EQ(logged_.size(), 2u);
    EXPECT_TRUE(logged_.back().ends_with("nothing")) << logged_.back();

    // The strict loader refuses a table entry naming a template that does not exist.
    logged_.clear();
    expectedFaults_ = 1;
    LoadScene("Bad", "objects:\n  - {Assets: {assets: [{template: fx/Nope}]}}\n");
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("no template 'fx/Nope'"), std::string::npos) << logged_.back();
}

TEST_F(Pool, WithoutAPoolNamesGiveNothingAndTemplatesAPlainCopy) {
    Start();
    // Its parent is Board, so this copy outlives the pool object destroyed next.
    Ref<Object> out(Spawner::Instantiate("spark", Find("Board")));
    engine_->Destroy(Find("Pool"));
    Frames(1);
    EXPECT_FALSE(Spawner::inst());

    logged_.clear();
    EXPECT_FALSE(Spawner::Instantiate("spark"));
    ASSERT_FALSE(logged_.empty());
    EXPECT_EQ(logged_.back(), "Spawnner.Instantiate inst == null");
    // A name needs the pool's table and gives null without it, but a template can still be
    // instantiated directly. The two paths log slightly different texts, and both are matched
    // exactly.
    Object* plain = Spawner::Instantiate(TemplateName{"fx/Spark"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(logged_.back(), "Spawnner.Instantiate - inst == null");
    EXPECT_EQ(plain->name(), "Spark");

    // A copy that was out when the pool went is simply destroyed when it comes back.
    ASSERT_TRUE(out);
    Spawner::Destroy(out.get());
    Frames(1);
    EXPECT_FALSE(out);
}

}  // namespace
}  // namespace tartlet::testing
