#pragma once

#include "bridge/components/parent_comp.hpp"
#include "bridge/components/parent_no_rotation_sync_comp.hpp"
#include "bridge/components/parent_transform_comp.hpp"
#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

/// Places followers at their offset from their parent entity or transform in its
/// Update, in filter order (a follower of a follower may trail it by a frame). A
/// follower whose parent entity is dead, or whose parent's object or transform is
/// gone, is destroyed.
class ParentSystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("parentFilter", parentFilter);
    v("parentTransformFilter", parentTransformFilter);
    v("parentNoRotFilter", parentNoRotFilter);
    v("parentTransformNoRotFilter", parentTransformNoRotFilter);
  }
  void Update() override;

  Nuvak::Ecs::Filter<ParentComp, TransformComp> parentFilter =
      Nuvak::Ecs::Filter<ParentComp, TransformComp>().ExcludeTag<ParentNoRotationSyncComp>();
  Nuvak::Ecs::Filter<ParentTransformComp, TransformComp> parentTransformFilter =
      Nuvak::Ecs::Filter<ParentTransformComp, TransformComp>().ExcludeTag<ParentNoRotationSyncComp>();
  Nuvak::Ecs::Filter<ParentComp, TransformComp> parentNoRotFilter =
      Nuvak::Ecs::Filter<ParentComp, TransformComp>().Tag<ParentNoRotationSyncComp>();
  Nuvak::Ecs::Filter<ParentTransformComp, TransformComp> parentTransformNoRotFilter =
      Nuvak::Ecs::Filter<ParentTransformComp, TransformComp>().Tag<ParentNoRotationSyncComp>();
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
