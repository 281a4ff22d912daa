/*
 * Destroys entities in three passes of the late update: by camera view, by countdown and by the
 * death of a linked entity. The link pass comes last, so an entity whose partner fell in either
 * earlier pass goes in the same update.
 */
#include "bridge/systems/destroy_system.hpp"

#include "ecs/d_time.hpp"
#include "ecs/iterator.hpp"
#include "platform/math/bounds.hpp"
#include "platform/render/geometry_utility.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

using Nuvak::CameraSystems::CameraComp;
using Nuvak::Ecs::Entity;

void DestroySystem::LateUpdate() {
  // The planes are those of the paired camera, worked out once per camera entity.
  Entity planesOf = Entity::Null;
  Nuvak::Ecs::Iterator::Iterate(cameraFilter, destroyOutOfScreenFilter,
                                [&](Entity cameraEntity, CameraComp& camera, Entity entity,
                                    TransformComp& transformComp, DestroyOutOfScreenComp& outOfScreen) {
                                  if (!camera.camera) return;
                                  if (cameraEntity != planesOf) {
                                    camera.GetFrustumPlanes(frustumPlaneBuffer);
                                    planesOf = cameraEntity;
                                  }
                                  const plat::Bounds box(transformComp.transform->position(),
                                                         outOfScreen.boundSize);
                                  // One failed test is enough: with two cameras, a box inside the
                                  // first frustum but wholly outside the second is destroyed.
                                  if (!plat::GeometryUtility::testPlanesAabb(frustumPlaneBuffer, box))
                                    entity.Destroy();
                                });

  destroyLaterFilter.ForEach([](Entity entity, DestroyLaterComp& destroyLater) {
    // Tested before the subtraction: a lifeTime of 0.05 with frames of 0.02 goes to 0.03, 0.01 and
    // -0.01, and the fourth pass destroys the entity.
    if (destroyLater.lifeTime <= 0.0f)
      entity.Destroy();
    else
      destroyLater.lifeTime -= Nuvak::Ecs::DTime::deltaTime;
  });

  destroyTogetherFilter.ForEach([](Entity entity, DestroyTogetherComp& together) {
    if (!together.entity.IsAlive()) entity.Destroy();
  });
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
