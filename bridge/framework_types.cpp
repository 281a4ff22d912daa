/*
 * Announces the framework's types to two registries: component and tag types to the ECS
 * TypeManager, script and authoring classes to the platform's ComponentRegistry under text names.
 * The two functions neither call each other nor share state here. A component and the class that
 * authors it land in different registries, as RagdollComp and RagdollSerialized do, so adding such
 * a pair means a line in each function.
 */
#include "bridge/framework_types.hpp"

#include "bridge/authoring/animator_serialized.hpp"
#include "bridge/authoring/destroy_later_serialized.hpp"
#include "bridge/authoring/destroy_out_of_screen_serialized.hpp"
#include "bridge/authoring/destroy_together_serialized.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/line_renderer_serialized.hpp"
#include "bridge/authoring/nav_agent_serialized.hpp"
#include "bridge/authoring/particle_serialized.hpp"
#include "bridge/authoring/ragdoll_serialized.hpp"
#include "bridge/camera/cam_target_follow_comp.hpp"
#include "bridge/camera/cam_target_follow_look_comp.hpp"
#include "bridge/camera/cam_target_follow_look_serialized.hpp"
#include "bridge/camera/cam_target_follow_serialized.hpp"
#include "bridge/camera/cam_target_look_comp.hpp"
#include "bridge/camera/cam_target_look_serialized.hpp"
#include "bridge/camera/cam_target_see_comp.hpp"
#include "bridge/camera/cam_target_see_serialized.hpp"
#include "bridge/camera/camera_comp.hpp"
#include "bridge/camera/camera_serialized.hpp"
#include "bridge/camera/follower_cam_tag_comp.hpp"
#include "bridge/camera/follower_camera_serialized.hpp"
#include "bridge/components/animator_comp.hpp"
#include "bridge/components/call_later_comp.hpp"
#include "bridge/components/destroy_later_comp.hpp"
#include "bridge/components/destroy_out_of_screen_comp.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/components/line_renderer_comp.hpp"
#include "bridge/components/nav_agent_comp.hpp"
#include "bridge/components/parent_comp.hpp"
#include "bridge/components/parent_no_rotation_sync_comp.hpp"
#include "bridge/components/parent_transform_comp.hpp"
#include "bridge/components/particle_comp.hpp"
#include "bridge/components/ragdoll_comp.hpp"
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
#include "bridge/scripts/ik_listener_mono.hpp"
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

using namespace Nuvak::CameraSystems;

void RegisterFrameworkTypes() {
  using Nuvak::Ecs::TypeManager;
  // The order of these calls, and of the types inside each, is the registration order. Inserting
  // or moving a type changes the position of each type after it, including those the game
  // registers later.
  TypeManager::RegisterComponents<TransformComp, DebugNameComp>();
  // Tween, physics-event and pointer-input components follow here, in that order.
  TypeManager::RegisterComponents<Nuvak::Tween::TweenComp>();
  {
    using namespace PhysicsIntegration;
    // The 3D and 2D variants are separate types, each with its own entered and exit events, so
    // both sets are listed. Several types here, such as TriggerComp and RigidbodyComp, have no
    // include named after them above; their declarations arrive through other headers, so an
    // include that looks unused may still be needed.
    TypeManager::RegisterComponents<TriggerComp, TriggerEnteredEventComp, TriggerExitEventComp, TriggerComp2D,
                                    TriggerEnteredEventComp2D, TriggerExitEventComp2D, CollisionListenerComp,
                                    OnCollisionEnterEventComp, OnCollisionExitEventComp, RigidbodyComp,
                                    Rigidbody2DComp, UI::ButtonComp, UI::TextComp>();
  }
  // These are the three component types InputSystem walks each frame: it updates the joysticks and
  // copies samples into the two kinds of listener.
  TypeManager::RegisterComponents<Input::InputListenerComp, Input::JoystickComp,
                                  Input::JoystickListenerComp>();
  // The last eight types, from DestroyLaterComp on, each have a Serialized class of matching name
  // registered below. CallLaterComp, ParentComp and ParentTransformComp have none there.
  TypeManager::RegisterComponents<CallLaterComp, ParentComp, ParentTransformComp, DestroyLaterComp,
                                  DestroyOutOfScreenComp, DestroyTogetherComp, AnimatorComp, ParticleComp,
                                  RagdollComp, NavAgentComp, LineRendererComp>();
  // Each of these five also has a Serialized class of matching name in the script registration.
  TypeManager::RegisterComponents<CameraComp, CamTargetFollowComp, CamTargetFollowLookComp, CamTargetLookComp,
                                  CamTargetSeeComp>();

  // Physics-event and pointer-input tags come first, here.
  TypeManager::RegisterTags<UI::ButtonClickedTag>();
  // Both are tags in spite of their Comp suffix, so they belong in this call and not in the
  // component lists above.
  TypeManager::RegisterTags<ParentNoRotationSyncComp, FollowerCamTagComp>();
}

void RegisterFrameworkScriptTypes() {
  plat::registerPlatformTypes();
  // The string, not the C++ name, is what scene and template files refer to. A class can be
  // renamed freely while its string stays; changing the string leaves existing files naming a type
  // that is no longer registered.
  plat::ComponentRegistry::add<GameObjectEntity>("GameObjectEntity");
  // Qualified because this class lives in the sibling namespace Nuvak::EcsYondraDebug.
  plat::ComponentRegistry::add<Nuvak::EcsYondraDebug::DebugEntityMono>("DebugEntityMono");
  plat::ComponentRegistry::add<IKListenerMono>("IKListenerMono");
  // Here and below, each string is the bare class name without its namespace. Two classes of equal
  // name in different namespaces would therefore ask for the same string.
  plat::ComponentRegistry::add<DestroyLaterSerialized>("DestroyLaterSerialized");
  plat::ComponentRegistry::add<DestroyOutOfScreenSerialized>("DestroyOutOfScreenSerialized");
  plat::ComponentRegistry::add<DestroyTogetherSerialized>("DestroyTogetherSerialized");
  plat::ComponentRegistry::add<AnimatorSerialized>("AnimatorSerialized");
  plat::ComponentRegistry::add<ParticleSerialized>("ParticleSerialized");
  plat::ComponentRegistry::add<RagdollSerialized>("RagdollSerialized");
  plat::ComponentRegistry::add<NavAgentSerialized>("NavAgentSerialized");
  plat::ComponentRegistry::add<LineRendererSerialized>("LineRendererSerialized");
  plat::ComponentRegistry::add<CameraSerialized>("CameraSerialized");
  plat::ComponentRegistry::add<CamTargetFollowSerialized>("CamTargetFollowSerialized");
  plat::ComponentRegistry::add<CamTargetFollowLookSerialized>("CamTargetFollowLookSerialized");
  plat::ComponentRegistry::add<CamTargetLookSerialized>("CamTargetLookSerialized");
  plat::ComponentRegistry::add<CamTargetSeeSerialized>("CamTargetSeeSerialized");
  plat::ComponentRegistry::add<FollowerCameraSerialized>("FollowerCameraSerialized");
  // Qualified like the debug script: the tween classes live in Nuvak::Tween, outside this
  // namespace.
  plat::ComponentRegistry::add<Nuvak::Tween::TweenSerialized>("TweenSerialized");
  {
    using namespace PhysicsIntegration;
    using plat::ComponentRegistry;
    // The seven Mono scripts of this block come first, then the Serialized authoring classes.
    // TriggerMono, TriggerMono2D, CollisionListenerMono and ButtonMono have no include of their
    // own name above and are declared through other headers.
    ComponentRegistry::add<TriggerMono>("TriggerMono");
    ComponentRegistry::add<TriggerChildMono>("TriggerChildMono");
    ComponentRegistry::add<TriggerMono2D>("TriggerMono2D");
    ComponentRegistry::add<TriggerChildMono2D>("TriggerChildMono2D");
    ComponentRegistry::add<CollisionListenerMono>("CollisionListenerMono");
    ComponentRegistry::add<CollisionListenerChildMono>("CollisionListenerChildMono");
    ComponentRegistry::add<UI::ButtonMono>("ButtonMono");
    ComponentRegistry::add<TriggerSerialized>("TriggerSerialized");
    // The place of "2D" varies: it ends this name but stands in the middle of
    // Rigidbody2DSerialized. Files have to use each string exactly as written here.
    ComponentRegistry::add<TriggerSerialized2D>("TriggerSerialized2D");
    ComponentRegistry::add<CollisionListenerSerialized>("CollisionListenerSerialized");
    // Spelled with a capital B, unlike RigidbodyComp and Rigidbody2DSerialized; the string carries
    // the same spelling.
    ComponentRegistry::add<RigidBodySerialized>("RigidBodySerialized");
    ComponentRegistry::add<Rigidbody2DSerialized>("Rigidbody2DSerialized");
    ComponentRegistry::add<UI::ButtonSerialized>("ButtonSerialized");
    ComponentRegistry::add<UI::TextSerialized>("TextSerialized");
    // One authoring class for each of the three input components registered in
    // RegisterFrameworkTypes.
    ComponentRegistry::add<Input::InputListenerSerialized>("InputListenerSerialized");
    ComponentRegistry::add<Input::JoystickSerialized>("JoystickSerialized");
    ComponentRegistry::add<Input::JoystickListenerSerialized>("JoystickListenerSerialized");
  }
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
