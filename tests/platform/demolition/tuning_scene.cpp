/*
 * Builds a three-wall building, fires hooks at it and lets a driver script tear it down while
 * measuring the outcome. The constructor does all the setup: each hook flies to its anchor, is
 * joined to what it hit and records the fragments around it, and then all hooks are released
 * together. From then on step() advances the engine by a frame, in which the driver pulls in
 * fixedUpdate and updates the percentage and the rest test in update. The driver owns the result,
 * which the scene only reads, and its done flag ends the run.
 */
#include "tuning_scene.hpp"

#include <cmath>
#include <memory>

#include "demolition_building.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace plat::test {

namespace {

constexpr float castRadius = 0.7f;
constexpr float castLength = 1.25f;
constexpr float arrival = 0.1f;
constexpr float hookStep = 0.8f;  // flight per physics step (40 m/s)

struct Hook {
  Ref<Rigidbody> body;
  Ref<SphereCollider> collider;
  std::vector<Ref<Collider>> caught;
  // Rope length, the distance from the shooter's start to the anchor plus 1. The hook is pulled
  // only when it is farther away than this.
  float pullDistance = 0.0f;
};

// Flies a hook from the gun at the target; returns where it anchored and what it hit.
Vector3 fly(Vector3 gun, Vector3 target, int mask, RaycastHit& hit) {
  Vector3 p = gun;
  for (int step = 0; step < 1000; ++step) {
    const Vector3 to = target - p;
    const float d = to.magnitude();
    const Vector3 dir = d > 1e-5f ? to / d : Vector3::zero();
    // The cast reaches 1.25 ahead and a step covers at most 0.8, so successive casts overlap and
    // leave no gap. The anchor is the sphere's centre before the cast, not the point of contact.
    // Casting before the arrival check gives a last look ahead at the target.
    if (Physics::sphereCast(p, castRadius, dir, hit, castLength, mask)) return p;
    if (d <= arrival) break;
    p += dir * std::min(d, hookStep);
  }
  // Nothing was met on the way, so a straight ray from the gun fills hit for the joint, while the
  // hook stays where its flight ended.
  Physics::raycast(gun, (target - gun).normalized(), hit, Physics::infinity, mask);
  return p;
}

}  // namespace

// Drives the level after the hooks anchored: the walk-back, the pull, the
// percentage and the rest test, as the level's systems do.
class TuningDriver : public Script {
 public:
  TuningSettings settings;
  Ref<DemolitionConnectivity> building;
  std::vector<Hook> hooks;
  std::vector<Ref<Transform>> fragments;
  TuningResult result;
  bool done = false;

 protected:
  void fixedUpdate() override {
    const Vector3 s = shooter();
    const float f = settings.pullForce;
    for (const Hook& h : hooks) {
      if (!h.body) continue;
      const Vector3 p = h.body->transform().position();
      if ((p - s).magnitude() <= h.pullDistance) continue;
      // This pull grows with distance while the one on caught fragments does not: at 15 units and
      // f = 3 the hook gets a force of 45, a fragment 3 plus 1 downward.
      h.body->addForce((s - p) * f);
      for (const auto& col : h.caught) {
        // A fragment caught by two hooks is in both lists and is pulled once for each taut rope.
        Rigidbody* rb = col ? col->attachedRigidbody() : nullptr;
        if (rb == nullptr) continue;
        const Vector3 to = s - col->transform().position();
        const Vector3 dir = to.magnitude() > 1e-5f ? to / to.magnitude() : Vector3::zero();
        rb->addForce(dir * f + Vector3{0, -1, 0});
      }
    }
  }

  void update() override {
    if (done) return;
    elapsed_ += Time::deltaTime();
    // The percentage is refreshed before either way of finishing, so the result belongs to the
    // last frame.
    updatePercentage();
    // Rest is tested only near the end of the walk. At 5 units in 2 s, the last 0.1 begins about
    // 1.96 s in.
    if ((shooter() - walkEnd()).magnitude() < 0.1f) restTest();
    if (elapsed_ > settings.maxSeconds) finish(false);
  }

 private:
  // Backwards: away from the building's centre.
  Vector3 walkEnd() const {
    // The building's centre is taken to be the origin and height is ignored: from (0, 0, -14) a
    // walk of 5 ends at (0, 0, -19).
    const Vector3 away{settings.shooter.x, 0, settings.shooter.z};
    return settings.shooter + away.normalized() * settings.moveDistance;
  }
  Vector3 shooter() const {
    // Capping t at 1 keeps the shooter at the end of the walk for the rest of the run.
    const float t = std::min(1.0f, elapsed_ / settings.moveDuration);
    return settings.shooter + (walkEnd() - settings.shooter) * t;
  }

  void updatePercentage() {
    const auto& clusters = building->tempChildClusters;
    if (clusters.empty()) return;
    int left = 0;
    for (const auto& c : clusters) left += static_cast<int>(c->shards.size());
    // With 80 of 300 shards left, 100 - 26.67 = 73.33 rounds up to 74. One shard left gives 99.67,
    // which becomes 100, and from then on the value is frozen.
    if (left != 0 && result.percentage != 100) {
      result.percentage = static_cast<int>(std::ceil(
          100.0f - static_cast<float>(left) / static_cast<float>(building->initShardAmount) * 100.0f));
    }
  }

  // One step per frame, as the level end's routine.
  void restTest() {
    const int n = static_cast<int>(fragments.size());
    // The stage and index_ survive between calls, so a pass over the fragments resumes where the
    // last frame stopped.
    switch (stage_) {
      case Stage::Record:
        old_.resize(n);
        for (int i = 0; i < n; ++i) old_[i] = fragments[i]->position();
        stage_ = Stage::PassStart;
        return;
      case Stage::PassStart:
        mean_ = maxMove_ = maxSpeed_ = 0.0f;
        index_ = 0;
        stage_ = Stage::Pass;
        [[fallthrough]];
      case Stage::Pass:
        for (; index_ < n; ++index_) {
          const Vector3 p = fragments[index_]->position();
          const float move = (p - old_[index_]).magnitude();
          // The next pass measures from here, so a move covers the time between two visits to the
          // same fragment.
          old_[index_] = p;
          mean_ += move;
          maxMove_ = std::max(maxMove_, move);
          if (const auto* rb = fragments[index_]->gameObject().getComponent<Rigidbody>()) {
            maxSpeed_ = std::max(maxSpeed_, rb->velocity().magnitude());
          }
          if (index_ % 50 == 0) {
            // The return skips the loop's own increment. Without this one the same index would
            // stop each later frame. For 300 fragments the pass pauses after 0, 50, 100, 150, 200
            // and 250 and ends in its seventh frame.
            ++index_;
            return;
          }
        }
        mean_ /= static_cast<float>(n);
        // All three limits must hold in one pass; otherwise the next frame starts a new pass with
        // cleared totals.
        stage_ = mean_ < 2.0f && maxMove_ < 0.25f && maxSpeed_ < 1.5f ? Stage::AtRest : Stage::PassStart;
        return;
      case Stage::AtRest:
        finish(true);
        return;
    }
  }

  void finish(bool rested) {
    done = true;
    result.rested = rested;
    result.seconds = elapsed_;
  }

  enum class Stage { Record, PassStart, Pass, AtRest };
  Stage stage_ = Stage::Record;
  float elapsed_ = 0.0f;
  std::vector<Vector3> old_;
  float mean_ = 0.0f, maxMove_ = 0.0f, maxSpeed_ = 0.0f;
  int index_ = 0;
};

std::vector<Vector3> goodHooks() {
  // Seen from the open side: the inner faces of the three walls, low down.
  return {{-1.0f, 0.6f, 2.0f}, {1.0f, 0.6f, 2.0f},  {-2.0f, 0.6f, -1.0f},
          {-2.0f, 0.6f, 0.8f}, {2.0f, 0.6f, -1.0f}, {2.0f, 0.6f, 0.8f}};
}

std::vector<Vector3> poorHooks() { return {{2.0f, 2.7f, -1.9f}}; }

TuningScene::TuningScene(const TuningSettings& settings) {
  resetDemolition();
  makeGround();
  GameObject& building = playBuilding(prepareBuilding(threeWalls(settings.seed)));
  // This frame runs before the driver and the hooks exist, so it adds no force and does not count
  // toward the measured time.
  Player::frame();
  auto& connectivity = *building.getComponent<DemolitionConnectivity>();

  GameObject& driverObject = GameObject::create("TuningDriver");
  auto& driver = driverObject.addComponent<TuningDriver>();
  driver.settings = settings;
  driver.building = &connectivity;
  // The list is taken while the fragments are still children of the building, and the rest test
  // uses it to the end.
  for (int i = 0; i < building.transform().childCount(); ++i)
    driver.fragments.emplace_back(&building.transform().getChild(i));

  // Casts and overlaps see only the destructable layer, so hooks pass through everything else.
  const int mask = 1 << destructableLayer;
  const Vector3 gun = settings.shooter + Vector3{0, 1.5f, 0};
  for (const Vector3& target : settings.hooks) {
    RaycastHit hit;
    const Vector3 at = fly(gun, target, mask, hit);
    GameObject& h = GameObject::create("Hook");
    h.transform().setPosition(at);
    auto& collider = h.addComponent<SphereCollider>();
    collider.setRadius(0.3f);
    // As a kinematic trigger the hook neither falls nor pushes fragments while the remaining hooks
    // are placed.
    collider.setIsTrigger(true);
    auto& body = h.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    Hook hook{&body, &collider, Physics::overlapSphere(at, settings.radius, mask),
              (settings.shooter - at).magnitude() + 1.0f};
    auto& joint = h.addComponent<HingeJoint>();
    joint.setConnectedBody(hit.rigidbody.get());
    joint.setUseSpring(true);
    joint.setSpring({100.0f, 70.0f, 0.0f});
    joint.setEnableCollision(true);
    // Nothing removes duplicates, so a fragment within reach of two hooks is listed twice and
    // counts twice in result.hooked.
    for (const auto& c : hook.caught) connectivity.hookedCols.push_back(c);
    driver.hooks.push_back(std::move(hook));
  }
  driver.result.hooked = static_cast<int>(connectivity.hookedCols.size());

  // Destruction: the hooks become physical bodies.
  for (const Hook& h : driver.hooks) {
    h.body->setIsKinematic(false);
    h.collider->setIsTrigger(false);
  }
  // The driver belongs to its game object, so this pointer is valid only as long as that object
  // lives.
  driver_ = &driver;
}

bool TuningScene::step(float seconds) {
  if (driver_->done) return false;
  Player::frame(seconds);
  return !driver_->done;
}

const TuningResult& TuningScene::result() const { return driver_->result; }

int TuningScene::fragmentCount() const { return static_cast<int>(driver_->fragments.size()); }

TuningResult runTuningScene(const TuningSettings& settings) {
  TuningScene scene(settings);
  // One second beyond maxSeconds, (20 + 1) x 60 = 1260 frames by default, lets the driver's own
  // time limit end the run first.
  const int maxFrames = static_cast<int>((settings.maxSeconds + 1.0f) * 60.0f);
  for (int i = 0; i < maxFrames && scene.step(1.0f / 60.0f); ++i) {
  }
  return scene.result();
}

}  // namespace plat::test
