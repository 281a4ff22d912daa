#include "tests/ecs/test_types.hpp"

#include "ecs/type_manager.hpp"

namespace EcsTest {

void EnsureTestTypes() {
  if (TypeManager::IsInitialised()) return;
  TypeManager::RegisterComponents<PositionComp, VelocityComp, HealthComp, ResourceComp,
                                  Nuvak::NuvakEcsYondraIntegration::DebugNameComp>();
  TypeManager::RegisterTags<MarkerTag, SelectedTag, Flag0Tag, Flag1Tag, Flag2Tag, Flag3Tag, Flag4Tag,
                            Flag5Tag, Flag6Tag, Flag7Tag>();
  TypeManager::Init();
}

void AddFlagTags(Entity e, int n) {
  if (n & 1) e.AddTag<Flag0Tag>();
  if (n & 2) e.AddTag<Flag1Tag>();
  if (n & 4) e.AddTag<Flag2Tag>();
  if (n & 8) e.AddTag<Flag3Tag>();
  if (n & 16) e.AddTag<Flag4Tag>();
  if (n & 32) e.AddTag<Flag5Tag>();
  if (n & 64) e.AddTag<Flag6Tag>();
  if (n & 128) e.AddTag<Flag7Tag>();
}

WorldTest::WorldTest() {
  EnsureTestTypes();
  world = std::make_unique<World>();
  manager = std::make_unique<SystemManager>(*world);
}

}  // namespace EcsTest
