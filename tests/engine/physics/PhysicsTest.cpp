// Bodies under forces, torque and gravity; trigger zones heard once each way; the first hit of rays.
#include "../EngineFixture.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <numbers>

namespace tartlet::testing {
namespace {

std::vector<std::string> heard;

/// Writes every trigger call it hears, with its object's name and the other side's tag.
class ZoneEar : public Component, public TriggerListener2D {
public:
    static void Describe(Schema<ZoneEar>&) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        heard.push_back(object().name() + " in " + other.object().tag());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        heard.push_back(object().name() + " out " + other.object().tag());
    }
};
TARTLET_COMPONENT(ZoneEar)

class PhysicsTest : public EngineTest {
protected:
    static constexpr float kFixed = 0.02f;

    PhysicsTest() : physics(*engine_) {
        engine_->AddSystem(&physics);
        heard.clear();
    }
    ~PhysicsTest() override { engine_->RemoveSystem(&physics); }

    /// Frames of exactly one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine_->Frame(kFixed, InputFrame{});
    }
    Body2D& Body(const std::string& name) { return *Find(name)->GetComponent<Body2D>(); }

    Physics2D physics;
};

TEST_F(PhysicsTest, ForcesAndTorqueChangeMotionByMassAndInertia) {
    LoadScene("S", R"(objects:
  - {name: Rock, Body2D: {mass: 2, inertia: 0.5, useGravity: false, angularDrag: 0}}
)");
    Body2D& rock = Body("Rock");
    rock.AddForce({4, 6, 0}, ForceMode::Impulse);
    EXPECT_EQ(rock.velocity(), glm::vec3(2, 3, 0));  // at once: impulse over mass
    rock.AddForce({100, 0, 0});                      // over the next step: force over mass times the step
    rock.AddTorque(1, ForceMode::Impulse);
    const float spin = 2 * 180 / std::numbers::pi_v<float>;  // 1 / 0.5 radians a second, in degrees
    EXPECT_NEAR(rock.angularVelocity(), spin, 1e-3);
    Steps(1);
    EXPECT_NEAR(rock.velocity().x, 2 + 100 / 2.0f * kFixed, 1e-5);
    EXPECT_NEAR(Find("Rock")->position().x, (2 + 1) * kFixed, 1e-5);
    EXPECT_NEAR(Find("Rock")->position().y, 3 * kFixed, 1e-5);
    Steps(4);
    EXPECT_NEAR(rock.velocity().x, 3, 1e-5);  // the force acted once
    EXPECT_NEAR(Find("Rock")->localEuler().z, spin * 5 * kFixed, 1e-2);
}

TEST_F(PhysicsTest, GravityPullsUnlessOffAndKinematicBodiesStayPut) {
    LoadScene("S", R"(objects:
  - {name: Falling, Body2D: {gravityScale: 2}}
  - {name: Floating, Body2D: {useGravity: false, velocity: [0, 0, 1]}}
  - {name: Held, Body2D: {kinematic: true}}
)");
    Body("Held").velocity({5, 0, 0});  // a kinematic body moves only when code moves it
    Steps(10);
    EXPECT_NEAR(Body("Falling").velocity().y, -9.81f * 2 * 10 * kFixed, 1e-4);
    EXPECT_LT(Find("Falling")->position().y, -0.2f);
    EXPECT_NEAR(Find("Floating")->position().z, 10 * kFixed, 1e-6);  // into the depth
    EXPECT_EQ(Find("Floating")->position().y, 0);
    EXPECT_EQ(Find("Held")->position(), glm::vec3(0));

    // Made kinematic, a body stops; made dynamic again, it starts from rest.
    Body2D& falling = Body("Falling");
    falling.kinematic(true);
    EXPECT_EQ(falling.velocity(), glm::vec3(0));
    falling.AddForce({0, 10, 0}, ForceMode::Impulse);
    EXPECT_EQ(falling.velocity(), glm::vec3(0));
    falling.kinematic(false);
    falling.useGravity(false);
    const glm::vec3 at = Find("Falling")->position();
    Steps(5);
    EXPECT_EQ(Find("Falling")->position(), at);

    // Put away and brought back (a pooled object), a body starts at rest.
    Find("Floating")->SetActive(false);
    Find("Floating")->SetActive(true);
    EXPECT_EQ(Body("Floating").velocity(), glm::vec3(0));
}

TEST_F(PhysicsTest, TriggerZonesHearEnterAndExitOnceEachWithTheOtherSidesTag) {
    // Two balls cross a still zone: one in its plane, one far in front of it (spheres miss).
    LoadScene("S", R"(objects:
  - {name: Zone, tag: Goal, Collider2D: {shape: Circle, radius: 0.5, isTrigger: true}, ZoneEar: {}}
  - {name: Ball, tag: Ball, at: [-1, 0], ZoneEar: {},
     Collider2D: {shape: Circle, radius: 0.1}, Body2D: {useGravity: false, velocity: [5, 0, 0]}}
  - {name: Far, tag: Far, at: [-1, 0, -3], ZoneEar: {},
     Collider2D: {shape: Circle, radius: 0.1}, Body2D: {useGravity: false, velocity: [5, 0, 0]}}
  - {name: Wall, tag: Wall, at: [0, 0], Collider2D: {size: [0.2, 3]}}
)");
    Steps(40);  // from x = -1 to x = 3
    EXPECT_EQ(heard, (std::vector<std::string>{"Zone in Ball", "Ball in Goal", "Zone out Ball", "Ball out Goal"}));
    EXPECT_EQ(physics.contactCount(), 0);

    // Disabling a zone with a body inside ends the contact.
    heard.clear();
    Find("Ball")->position({0, 0, 0});
    Body("Ball").velocity({0, 0, 0});
    Steps(1);
    Find("Zone")->GetComponent<Collider2D>()->enabled(false);
    Steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Zone in Ball", "Ball in Goal", "Zone out Ball", "Ball out Goal"}));
}

TEST_F(PhysicsTest, RaysFindTheFirstColliderOnTheirWay) {
    Graphics graphics(*engine_);
    graphics.outputSize({1080, 1920});
    LoadScene("S", R"(objects:
  - {name: Camera, at: [0, 0, -10], Camera: {orthographicSize: 9.6}}
  - {name: Near, at: [2, 0], Collider2D: {size: [1, 1]}}
  - {name: Zone, at: [4, 0], Collider2D: {size: [1, 1], isTrigger: true}}
  - {name: Back, at: [-3, 0, 5], Collider2D: {shape: Circle, radius: 1}}
  - {name: Front, at: [-3, 0, 1], Collider2D: {shape: Circle, radius: 0.5}}
  - {name: Flat, at: [-3, 5], scale: [0, 0, 1], Collider2D: {}}
)");
    RaycastHit hit = physics.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name(), "Near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-5);
    EXPECT_EQ(physics.Raycast({3, 0}, {2, 0}).collider->object().name(), "Zone");
    EXPECT_FALSE(physics.Raycast({3, 0}, {1, 0}, Physics2D::kInfinity, false));
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 1.0f));  // too short
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}));

    Camera& camera = *Find("Camera")->GetComponent<Camera>();
    // World (-3, 0) is pixel (240, 960): the smaller sphere is nearer the camera there.
    hit = physics.RaycastFromScreen(camera, {240, 960});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name(), "Front");
    EXPECT_NEAR(hit.point.z, 0.5f, 1e-5);
    EXPECT_NEAR(hit.distance, 10.5f, 1e-5);
    // At (-3, 0.7) only the larger one reaches.
    EXPECT_EQ(physics.RaycastFromScreen(camera, {240, 890}).collider->object().name(), "Back");
    EXPECT_FALSE(physics.RaycastFromScreen(camera, {240, 460}));  // the flattened one holds nothing
    EXPECT_FALSE(physics.RaycastFromScreen(camera, {1000, 100}));
}

}  // namespace
}  // namespace tartlet::testing
