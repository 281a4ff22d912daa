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
#include "bridge/scripts/ik_listener_mono.hpp"
#include "ecs/debug_name_comp.hpp"
#include "ecs/type_manager.hpp"
#include "platform/core/component_type.hpp"
#include "platform/scene/platform_types.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

using namespace Nuvak::CameraSystems;

void RegisterFrameworkTypes() {
  using Nuvak::Ecs::TypeManager;
  TypeManager::RegisterComponents<TransformComp, DebugNameComp>();
  // Tween, physics-event and pointer-input components follow here, in that order.
  TypeManager::RegisterComponents<CallLaterComp, ParentComp, ParentTransformComp, DestroyLaterComp,
                                  DestroyOutOfScreenComp, DestroyTogetherComp, AnimatorComp, ParticleComp,
                                  RagdollComp, NavAgentComp, LineRendererComp>();
  TypeManager::RegisterComponents<CameraComp, CamTargetFollowComp, CamTargetFollowLookComp, CamTargetLookComp,
                                  CamTargetSeeComp>();

  // Physics-event and pointer-input tags come first, here.
  TypeManager::RegisterTags<ParentNoRotationSyncComp, FollowerCamTagComp>();
}

void RegisterFrameworkScriptTypes() {
  plat::registerPlatformTypes();
  plat::ComponentRegistry::add<GameObjectEntity>("GameObjectEntity");
  plat::ComponentRegistry::add<Nuvak::EcsYondraDebug::DebugEntityMono>("DebugEntityMono");
  plat::ComponentRegistry::add<IKListenerMono>("IKListenerMono");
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
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
