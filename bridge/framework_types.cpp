#include "bridge/framework_types.hpp"

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "bridge/debug/debug_entity_mono.hpp"
#include "bridge/pools/pool_manager.hpp"
#include "bridge/tween/authored/tween_serialized.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "ecs/debug_name_comp.hpp"
#include "ecs/type_manager.hpp"
#include "platform/core/component_type.hpp"
#include "platform/scene/platform_types.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

void RegisterFrameworkTypes() {
  using Nuvak::Ecs::TypeManager;
  TypeManager::RegisterComponents<TransformComp, DebugNameComp, DestroyTogetherComp>();
  // Tween, physics-event and pointer-input components follow here, in that order.
  TypeManager::RegisterComponents<Nuvak::Tween::TweenComp>();
}

void RegisterFrameworkScriptTypes() {
  plat::registerPlatformTypes();
  plat::ComponentRegistry::add<GameObjectEntity>("GameObjectEntity");
  plat::ComponentRegistry::add<PoolManager>("PoolManager");
  plat::ComponentRegistry::add<Nuvak::EcsYondraDebug::DebugEntityMono>("DebugEntityMono");
  plat::ComponentRegistry::add<Nuvak::Tween::TweenSerialized>("TweenSerialized");
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
