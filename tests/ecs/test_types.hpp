#pragma once
// The component and tag types of the ecs test binary, and a fixture that
// registers them once and offers a world with a manager to bind filters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/process_state.hpp"
#include "ecs/debug_name_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/process_resets.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"

namespace EcsTest {

using namespace Nuvak::Ecs;

struct PositionComp : IComponent {
  float x = 0.0f;
  float y = 0.0f;
};
struct VelocityComp : IComponent {
  float x = 0.0f;
  float y = 0.0f;
};
struct HealthComp : IComponent {
  int value = 0;
};
/// Owns a shared counter, so tests see when copies are released.
struct ResourceComp : IComponent {
  int handle = 0;
  std::shared_ptr<int> owned;
};
/// Trivially copyable, with a default that differs on every construction.
int NextSerial();
struct SerialComp : IComponent {
  int serial = NextSerial();
};
struct MarkerTag : ITag {};
struct SelectedTag : ITag {};
struct Flag0Tag : ITag {};
struct Flag1Tag : ITag {};
struct Flag2Tag : ITag {};
struct Flag3Tag : ITag {};
struct Flag4Tag : ITag {};
struct Flag5Tag : ITag {};
struct Flag6Tag : ITag {};
struct Flag7Tag : ITag {};

/// Registers the types above (once per process, and again after a registry reset).
void EnsureTestTypes();

/// Gives entity e the flag tags of the bits of n (0 to 255): 256 distinct archetypes.
void AddFlagTags(Entity e, int n);

/// Checks the storage invariants: every column of an archetype has one row per
/// entity, and every row's entity is alive and its record points back at the row.
void ExpectConsistent(World& world);

/// A test that starts and ends with the core's process-wide state as at process start.
class ProcessStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerProcessResets();
    base::ProcessState::resetAll();
  }
  void TearDown() override { base::ProcessState::resetAll(); }
};

/// A test with the test types, a fresh world and a system manager that can bind filters.
class WorldTest : public ProcessStateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Binds the filters to the world as HandleInjections does (once per test).
  template <class... Fs>
  void Bind(Fs&... filters) {
    struct Holder : System {
      std::function<void(FieldVisitor&)> fields;
      void Fields(FieldVisitor& v) override { fields(v); }
    };
    auto holder = std::make_unique<Holder>();
    holder->fields = [&](FieldVisitor& v) { (v("filter", filters), ...); };
    manager->AddSystem(std::move(holder));
    manager->HandleInjections();
  }

  std::unique_ptr<World> world;
  std::unique_ptr<SystemManager> manager;
};

}  // namespace EcsTest
