// The capture-mode pull, stepped directly on a hook of the capture fixture
// level with a caught body at the hook and one at the edge of the destruction
// radius: the jerk once both one-pull states pass 0.12, an impulse and a force
// in that step with the rope shortened twice, the force alone after it, the
// falloff of the fragments' pull, and the stops near the shooter and at a
// short rope. Impulses change the velocities at once; forces only at the
// physics step, which these tests do not run.

#include "game/capture/cpi_rope_pull_system.hpp"

#include <gtest/gtest.h>

#include <string>

#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/d_time.hpp"
#include "game/capture/cpi_pull_tag.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "shell/constants/animation_constants.hpp"
#include "tests/game/capture/capture_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using cpiScripts::CpiPullTag;
using cpiScripts::CpiRopePullSystem;
using Nuvak::Ecs::Entity;
using plat::Vector3;

constexpr float Step = 0.02f;
constexpr float Tol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, Tol);
  EXPECT_NEAR(actual.y, expected.y, Tol);
  EXPECT_NEAR(actual.z, expected.z, Tol);
}

class CpiRopePullSystemTest : public CaptureTest {
 protected:
  /// The spare hook of shooter 0 at `at`, anchored by hand with a rope of
  /// `pullDistance` that caught a body at the hook, one at the edge of the
  /// destruction radius, a static collider and a destroyed one.
  void Anchor(Vector3 at, float pullDistance) {
    PlayCapture();
    hook = Hook(0, 1);
    TransformOf(hook).setPosition(at);
    HookBody().setIsKinematic(false);
    radius = C().destructionRadius;
    near = &Body("Near", at);
    edge = &Body("Edge", at + Vector3{radius, 0.0f, 0.0f});
    auto& wall = plat::GameObject::create("Static");
    wall.transform().setPosition(at + Vector3{0.0f, 0.5f, 0.0f});
    auto& gone = plat::GameObject::create("Gone").addComponent<plat::BoxCollider>();

    ThrewRopeComp t;
    t.controller = Controller();
    t.shooter = Shooter(0);
    t.pullDistance = pullDistance;
    t.pullingShards = {near->gameObject().getComponent<plat::SphereCollider>(),
                       edge->gameObject().getComponent<plat::SphereCollider>(),
                       &wall.addComponent<plat::BoxCollider>(), &gone};
    hook.AddComponent(t);
    hook.AddTag<CpiPullTag>();
    plat::destroyImmediate(gone.gameObject());
    Nuvak::Ecs::DTime::deltaTime = Step;
  }
  static plat::Rigidbody& Body(const std::string& name, Vector3 at) {
    auto& object = plat::GameObject::create(name);
    object.transform().setPosition(at);
    object.addComponent<plat::SphereCollider>().setRadius(0.1f);
    auto& body = object.addComponent<plat::Rigidbody>();
    body.setUseGravity(false);
    return body;
  }
  plat::Rigidbody& HookBody() const {
    return *hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
                .yondraRigidbody;
  }
  ThrewRopeComp& Rope() const { return hook.GetComponent<ThrewRopeComp>(); }
  static void PlayModels(int characterState, float characterTime, int gunState, float gunTime) {
    ModelAnimator(ShooterOf(0).characterModel).play(characterState, 0, characterTime);
    ModelAnimator(ShooterOf(0).gunModel).play(gunState, 0, gunTime);
  }
  static void OnePull(float time) {
    PlayModels(AnimationConstants::Character_OnePull_State(), time, AnimationConstants::Gun_OnePull_State(),
               time);
  }
  static void PullStep() { System<CpiRopePullSystem>().FixedUpdate(); }

  Entity hook;
  float radius = 0.0f;
  plat::Rigidbody* near = nullptr;
  plat::Rigidbody* edge = nullptr;
};

TEST_F(CpiRopePullSystemTest, TheJerkIsAnImpulseAndAForceInOneStepThenTheForceGoesOn) {
  const Vector3 h{0.0f, 1.0f, -2.0f};  // 12.2 from shooter 0
  Anchor(h, 12.0f);
  OnePull(0.5f);
  PullStep();
  EXPECT_TRUE(Rope().pullHarsh);
  EXPECT_NEAR(Rope().pullDistance, 12.0f - 2.0f * 1.25f * Step, 1e-5f) << "shortened twice";

  const float f = PullForce();
  const Vector3 s = TransformOf(Shooter(0)).position();
  const Vector3 right = TransformOf(Shooter(0)).right();
  ExpectNear(HookBody().velocity(), ((s - h) * f / 10.0f + right) / HookBody().mass());
  ExpectNear(near->velocity(), (s - h).normalized() * f / 10.0f + Vector3{0.0f, -1.0f, 0.0f});
  ExpectNear(edge->velocity(), {0.0f, -1.0f, 0.0f});

  const Vector3 before = HookBody().velocity();
  PlayModels(AnimationConstants::Character_Idle_State(), 0.0f, AnimationConstants::Gun_Idle_State(), 0.0f);
  PullStep();
  EXPECT_NEAR(Rope().pullDistance, 12.0f - 3.0f * 1.25f * Step, 1e-5f) << "once a step after the jerk";
  ExpectNear(HookBody().velocity(), before);  // no second impulse: the force waits for the step
}

TEST_F(CpiRopePullSystemTest, NothingPullsBeforeBothOnePullStatesPassTheJerkTime) {
  struct Case {
    std::string name;
    int characterState;
    float characterTime;
    int gunState;
    float gunTime;
  };
  const int characterPull = AnimationConstants::Character_OnePull_State();
  const int gunPull = AnimationConstants::Gun_OnePull_State();
  const Case cases[] = {
      {"both at 0.12", characterPull, 0.12f, gunPull, 0.12f},
      {"the gun not yet", characterPull, 0.5f, gunPull, 0.1f},
      {"the character idle", AnimationConstants::Character_Idle_State(), 0.5f, gunPull, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Anchor({0.0f, 1.0f, -2.0f}, 12.0f);
    PlayModels(c.characterState, c.characterTime, c.gunState, c.gunTime);
    PullStep();
    EXPECT_FALSE(Rope().pullHarsh);
    EXPECT_EQ(Rope().pullDistance, 12.0f);
    ExpectNear(HookBody().velocity(), Vector3::zero());
    ExpectNear(near->velocity(), Vector3::zero());
  }
}

TEST_F(CpiRopePullSystemTest, ThePullStopsNearTheShooterOrAtAShortRopeButTheRopeStillShortens) {
  struct Case {
    std::string name;
    Vector3 at;
    float pullDistance;
  };
  const Case cases[] = {
      {"9.9 from the shooter", {-2.0f, 0.0f, CaptureTest::ShooterZ + 9.9f}, 12.0f},
      {"a rope of 2 or less once shortened", {0.0f, 1.0f, -2.0f}, 2.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Anchor(c.at, c.pullDistance);
    OnePull(0.5f);
    PullStep();
    EXPECT_TRUE(Rope().pullHarsh);
    EXPECT_NEAR(Rope().pullDistance, c.pullDistance - 2.0f * 1.25f * Step, 1e-5f);
    ExpectNear(HookBody().velocity(), Vector3::zero());
    ExpectNear(near->velocity(), Vector3::zero());
    ExpectNear(edge->velocity(), Vector3::zero());
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
