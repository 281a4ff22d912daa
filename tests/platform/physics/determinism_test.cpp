// One scene stepped twice from scratch gives the same poses bit for bit, and the
// same poses as every earlier build (a stored hash).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <ios>
#include <vector>

#include "physics_test.hpp"
#include "platform/core/destroy.hpp"
#include "platform/physics/hinge_joint.hpp"

namespace plat::test {
namespace {

class DeterminismTest : public PhysicsTest {
 protected:
  static std::vector<float> runPile();
};

// FNV-1a over the bit patterns of the values.
std::uint64_t hashOf(const std::vector<float>& values) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (float v : values) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (bits >> shift) & 0xffu;
      h *= 0x100000001b3ull;
    }
  }
  return h;
}

std::vector<float> DeterminismTest::runPile() {
  std::vector<Ref<GameObject>> made;
  made.emplace_back(box("Floor", {0, -0.5f, 0}, {40, 1, 40}));
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 24; ++i) {
    GameObject& go = box("Piece",
                         {0.13f * static_cast<float>(i % 5), 0.6f + 0.55f * static_cast<float>(i),
                          0.07f * static_cast<float>(i % 3)},
                         {0.5f, 0.5f, 0.5f});
    go.transform().setRotation(
        Quaternion::euler(7.0f * static_cast<float>(i), 11.0f * static_cast<float>(i), 0));
    bodies.push_back(&body(go));
    made.emplace_back(go);
  }
  GameObject& hook = sphere("Hook", {3, 2, 0}, 0.3f);
  Rigidbody& hookBody = body(hook);
  hook.addComponent<HingeJoint>().setConnectedBody(bodies.back());
  bodies.push_back(&hookBody);
  made.emplace_back(hook);
  for (int n = 0; n < 200; ++n) {
    hookBody.addForce({-3, 0, 0});
    Physics::simulate(dt);
  }
  std::vector<float> poses;
  for (Rigidbody* rb : bodies) {
    const Vector3 p = rb->transform().position();
    const Quaternion q = rb->transform().rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  for (const Ref<GameObject>& go : made) destroyImmediate(go.get());
  return poses;
}

TEST_F(DeterminismTest, SameSceneSteppedTwiceGivesBitIdenticalPoses) {
  const std::vector<float> first = runPile();
  const std::vector<float> second = runPile();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // The pile did fall and move: the run is not trivially still.
  EXPECT_LT(first[1], 0.6f + 0.55f * 23.0f - 1.0f);
}

TEST_F(DeterminismTest, ThePileEndsWhereItAlwaysHas) {
  // The poses of the pile after its steps, as every build since this hash was stored
  // gives them (optimised and sanitizer builds alike). A change of the simulation
  // that is intended stores the new hash in the same commit, saying so.
  constexpr std::uint64_t stored = 0x9fbdbacd272ae141ull;
  const std::uint64_t hash = hashOf(runPile());
  EXPECT_EQ(hash, stored) << "pose hash 0x" << std::hex << hash;
}

}  // namespace
}  // namespace plat::test
