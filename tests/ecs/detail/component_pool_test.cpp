/*
 * Checks how a component column adds, swaps out, overwrites and clears rows, directly and through
 * std::any, and when the custom reset and assign hooks run. The fixture starts with four rows
 * holding 1 to 4, so a value tells which row it came from. One case goes through a World instead,
 * and one obtains the column from the provider by type index.
 */
#include "ecs/detail/component_pool.hpp"
#include "ecs/detail/component_pool_provider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

class ComponentPoolColumn : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    EnsureTestTypes();
    for (int i = 0; i < 4; ++i) {
      pool.AddComponent();
      pool[i].value = i + 1;
    }
  }
  ComponentPool<HealthComp> pool;
};

TEST_F(ComponentPoolColumn, SwapAndRemoveMovesTheLastRowIntoTheHoleAndRunsTheResetHook) {
  std::vector<int> resets;
  pool.SetCustomReset(
      std::any(ComponentPool<HealthComp>::CustomReset([&](HealthComp& h) { resets.push_back(h.value); })));
  // The rows go from 1,2,3,4 to 1,4,3. The hook records 2, so it runs while the removed value is
  // still there.
  pool.SwapAndRemove(1);
  EXPECT_EQ(resets, std::vector<int>{2});
  ASSERT_EQ(pool.NumberOfComponents(), 3);
  EXPECT_EQ(pool[1].value, 4);
  pool.SwapAndRemove(2);  // the last row: only shrinks
  EXPECT_EQ(resets, (std::vector<int>{2, 3}));
  EXPECT_EQ(pool.NumberOfComponents(), 2);
  EXPECT_EQ(pool[0].value, 1);
  // This variant fills the hole the same way but skips the hook, as fits a component that lives on
  // elsewhere.
  pool.SwapAndRemoveComponentMoved(0);
  EXPECT_EQ(resets.size(), 2u);
  EXPECT_EQ(pool[0].value, 4);
  pool.AddComponent();
  EXPECT_EQ(pool[1].value, 0);  // the vacated slot was cleared to the default
}

TEST_F(ComponentPoolColumn, TypeErasedAccessChecksTheType) {
  EXPECT_EQ(std::any_cast<HealthComp>(pool.Get(2)).value, 3);
  pool.Set(2, std::any(HealthComp{{}, 30}));
  EXPECT_EQ(pool[2].value, 30);
  EXPECT_THROW(pool.Set(2, std::any(PositionComp{})), EcsException);
  EXPECT_THROW(pool.SetCustomReset(std::any(42)), EcsException);
  int assigned = 0;
  pool.SetCustomAssign(
      std::any(ComponentPool<HealthComp>::CustomAssign([&](HealthComp& d, const HealthComp& v) {
        assigned = v.value;
        d.value = v.value * 2;
      })));
  // SetNewComponent goes through the assign hook, which doubles 5 to 10; the plain Set below
  // bypasses it and stores 6 as given.
  pool.SetNewComponent(0, std::any(HealthComp{{}, 5}));
  EXPECT_EQ(assigned, 5);
  EXPECT_EQ(pool[0].value, 10);
  pool.Set(0, std::any(HealthComp{{}, 6}));
  EXPECT_EQ(pool[0].value, 6);
  // An empty std::any removes the hook, so 7 is stored unchanged.
  pool.SetCustomAssign(std::any());
  pool.SetNewComponent(0, std::any(HealthComp{{}, 7}));
  EXPECT_EQ(pool[0].value, 7);
}

TEST_F(ComponentPoolColumn, RemoveAllResetsEveryRow) {
  std::vector<int> resets;
  pool.SetCustomReset(
      std::any(ComponentPool<HealthComp>::CustomReset([&](HealthComp& h) { resets.push_back(h.value); })));
  pool.RemoveAll();
  EXPECT_EQ(resets, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(pool.NumberOfComponents(), 0);
}

TEST_F(ComponentPoolColumn, AResetHookReleasesWhatTheComponentOwnsAndMovesDoNot) {
  World world;
  auto owned = std::make_shared<int>(1);
  world.SetCustomReset<ResourceComp>([](ResourceComp& r) { r.owned.reset(); });
  Entity e = world.NewEntity();
  ResourceComp r;
  r.owned = owned;
  e.AddComponent(r);
  // Drops the local copy, so that the count of 2 below is the test's own pointer plus the
  // component in the world.
  r.owned.reset();
  e.AddComponent(PositionComp{});  // a move: the value travels, nothing is released
  EXPECT_EQ(owned.use_count(), 2);
  e.RemoveComponent<ResourceComp>();
  EXPECT_EQ(owned.use_count(), 1);
}

TEST_F(ComponentPoolColumn, TheProviderCreatesTheColumnOfARegisteredType) {
  ComponentPoolProvider provider;
  auto column = provider.CreatePool(std::type_index(typeid(HealthComp)));
  column->AddComponent();
  column->Set(0, std::any(HealthComp{{}, 8}));
  EXPECT_EQ(std::any_cast<HealthComp>(column->Get(0)).value, 8);
  EXPECT_THROW(provider.CreatePool(std::type_index(typeid(int))), EcsException);
}

}  // namespace
}  // namespace EcsTest
