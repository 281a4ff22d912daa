#include "bridge/framework_types.hpp"

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "bridge/debug/debug_entity_mono.hpp"
#include "bridge/input/input_listener_serialized.hpp"
#include "bridge/input/joystick_listener_serialized.hpp"
#include "bridge/input/joystick_serialized.hpp"
#include "bridge/physics/collision_listener_child_mono.hpp"
#include "bridge/physics/collision_listener_serialized.hpp"
#include "bridge/physics/on_collision_enter_event_comp.hpp"
#include "bridge/physics/on_collision_exit_event_comp.hpp"
#include "bridge/physics/rigid_body_serialized.hpp"
#include "bridge/physics/rigidbody2d_serialized.hpp"
#include "bridge/physics/trigger_child_mono.hpp"
#include "bridge/physics/trigger_child_mono2d.hpp"
#include "bridge/physics/trigger_entered_event_comp.hpp"
#include "bridge/physics/trigger_entered_event_comp2d.hpp"
#include "bridge/physics/trigger_exit_event_comp.hpp"
#include "bridge/physics/trigger_exit_event_comp2d.hpp"
#include "bridge/physics/trigger_serialized.hpp"
#include "bridge/physics/trigger_serialized2d.hpp"
#include "bridge/pools/pool_manager.hpp"
#include "bridge/tween/authored/tween_serialized.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "bridge/ui/button_clicked_tag.hpp"
#include "bridge/ui/button_serialized.hpp"
#include "bridge/ui/text_serialized.hpp"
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
  {
    using namespace PhysicsIntegration;
    TypeManager::RegisterComponents<TriggerComp, TriggerEnteredEventComp, TriggerExitEventComp, TriggerComp2D,
                                    TriggerEnteredEventComp2D, TriggerExitEventComp2D, CollisionListenerComp,
                                    OnCollisionEnterEventComp, OnCollisionExitEventComp, RigidbodyComp,
                                    Rigidbody2DComp, UI::ButtonComp, UI::TextComp>();
    TypeManager::RegisterTags<UI::ButtonClickedTag>();
  }
  TypeManager::RegisterComponents<Input::InputListenerComp, Input::JoystickComp,
                                  Input::JoystickListenerComp>();
}

void RegisterFrameworkScriptTypes() {
  plat::registerPlatformTypes();
  plat::ComponentRegistry::add<GameObjectEntity>("GameObjectEntity");
  plat::ComponentRegistry::add<PoolManager>("PoolManager");
  plat::ComponentRegistry::add<Nuvak::EcsYondraDebug::DebugEntityMono>("DebugEntityMono");
  plat::ComponentRegistry::add<Nuvak::Tween::TweenSerialized>("TweenSerialized");
  {
    using namespace PhysicsIntegration;
    using plat::ComponentRegistry;
    ComponentRegistry::add<TriggerMono>("TriggerMono");
    ComponentRegistry::add<TriggerChildMono>("TriggerChildMono");
    ComponentRegistry::add<TriggerMono2D>("TriggerMono2D");
    ComponentRegistry::add<TriggerChildMono2D>("TriggerChildMono2D");
    ComponentRegistry::add<CollisionListenerMono>("CollisionListenerMono");
    ComponentRegistry::add<CollisionListenerChildMono>("CollisionListenerChildMono");
    ComponentRegistry::add<UI::ButtonMono>("ButtonMono");
    ComponentRegistry::add<TriggerSerialized>("TriggerSerialized");
    ComponentRegistry::add<TriggerSerialized2D>("TriggerSerialized2D");
    ComponentRegistry::add<CollisionListenerSerialized>("CollisionListenerSerialized");
    ComponentRegistry::add<RigidBodySerialized>("RigidBodySerialized");
    ComponentRegistry::add<Rigidbody2DSerialized>("Rigidbody2DSerialized");
    ComponentRegistry::add<UI::ButtonSerialized>("ButtonSerialized");
    ComponentRegistry::add<UI::TextSerialized>("TextSerialized");
    ComponentRegistry::add<Input::InputListenerSerialized>("InputListenerSerialized");
    ComponentRegistry::add<Input::JoystickSerialized>("JoystickSerialized");
    ComponentRegistry::add<Input::JoystickListenerSerialized>("JoystickListenerSerialized");
  }
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
