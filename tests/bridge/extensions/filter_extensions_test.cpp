// Queries over a filter of bound entities: the closest one, and the entities
// that satisfy a condition, with and without a caller's array.

#include "bridge/extensions/filter_extensions.hpp"

#include <gtest/gtest.h>

#include <array>

#include "bridge/systems/transform_system.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::Vector2;
using plat::Vector3;
namespace FX = FilterExtensions;

class Targets : public System {
 public:
  void Fields(FieldVisitor& v) override { v("targets", targets); }
  Filter<TransformComp> targets = Filter<TransformComp>().Tag<EnemyTag>();
};

class FilterExtensionsTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp>();
    RegisterTags<EnemyTag>();
    StartLevel([this](Level& l) { system = &l.Add<Targets>(); });
  }

  /// A bound entity at the position; `health` puts it in a second archetype.
  Entity At(Vector3 position, bool health = false) {
    const Entity e = Bound(position);
    e.AddTag<EnemyTag>();
    if (health) e.AddComponent(HealthComp{});
    return e;
  }

  Targets* system = nullptr;
};

TEST_F(FilterExtensionsTest, ClosestIsTheNearestAndTheFirstOfEquals) {
  EXPECT_TRUE(FX::GetClosest(system->targets, Vector3::zero()).IsNull());
  EXPECT_TRUE(FX::GetClosest(system->targets, Vector2{}).IsNull());
  const Entity far = At({10.0f, 0.0f, 0.0f});
  const Entity left = At({-2.0f, 0.0f, 0.0f});
  // Same distance as `left`, in a later archetype: `left` is met first.
  const Entity right = At({2.0f, 0.0f, 0.0f}, true);
  const Entity deep = At({0.0f, 1.0f, -50.0f});
  EXPECT_EQ(FX::GetClosest(system->targets, Vector3{0.0f, 0.0f, 0.0f}), left);
  EXPECT_EQ(FX::GetClosest(system->targets, Vector3{1.5f, 0.0f, 0.0f}), right);
  EXPECT_EQ(FX::GetClosest(system->targets, Vector3{9.0f, 0.0f, 0.0f}), far);
  // In 2D the depth does not count.
  EXPECT_EQ(FX::GetClosest(system->targets, Vector2{0.0f, 0.9f}), deep);
  EXPECT_NE(FX::GetClosest(system->targets, Vector3{0.0f, 0.9f, 0.0f}), deep);
}

TEST_F(FilterExtensionsTest, MatchAndEntitiesListInWalkOrder) {
  const Entity a = At({1.0f, 0.0f, 0.0f});
  const Entity b = At({2.0f, 0.0f, 0.0f}, true);
  const Entity c = At({3.0f, 0.0f, 0.0f});
  EXPECT_EQ(FX::Entities(system->targets), (std::vector<Entity>{a, c, b}));
  const auto beyondOne = [](Entity e) {
    return e.GetComponent<TransformComp>().transform->position().x > 1.5f;
  };
  EXPECT_EQ(FX::Match(system->targets, beyondOne), (std::vector<Entity>{c, b}));
}

TEST_F(FilterExtensionsTest, MatchNonAllocStopsWhenTheArrayIsFull) {
  for (int i = 0; i < 5; ++i) At({static_cast<float>(i), 0.0f, 0.0f});
  const std::vector<Entity> all = FX::Entities(system->targets);
  struct Case {
    std::size_t capacity;
    int written;
    int asked;
  };
  for (const Case c : {Case{2, 2, 2}, Case{5, 5, 5}, Case{8, 5, 5}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.capacity);
    std::array<Entity, 8> results;
    results.fill(Entity::Null);
    int asked = 0;
    const int n = FX::MatchNonAlloc(
        system->targets,
        [&](Entity) {
          ++asked;
          return true;
        },
        std::span<Entity>(results.data(), c.capacity));
    EXPECT_EQ(n, c.written);
    EXPECT_EQ(asked, c.asked);
    for (int i = 0; i < n; ++i) EXPECT_EQ(results[i], all[i]);
    // Nothing is written past the caller's array.
    for (std::size_t i = c.capacity; i < results.size(); ++i) EXPECT_TRUE(results[i].IsNull());
  }
}

}  // namespace
}  // namespace BridgeTest
