#pragma once
// One capsule collider per path segment, on child objects of a "Colliders"
// container under the line object. Colliders are pooled by segment index: a
// shorter path deactivates the surplus, a longer one reactivates them before
// creating new ones; none is ever destroyed.
#include <vector>

#include "foundation/lines/path_data.hpp"
#include "foundation/lines/pipe_mesh_settings.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/capsule_collider.hpp"

namespace Nuvak::LineRenderer3D {

class CapsuleColliderGenerator {
 public:
  /// The child object holding the capsules; none until first needed.
  plat::Ref<plat::Transform> colliderContainer;
  /// Index i serves segment i.
  std::vector<plat::Ref<plat::CapsuleCollider>> colliders;

  /// Fits one capsule to each segment (the path data must be updated for its points).
  void UpdateCollider(plat::Transform& lineTransform, const PathData& pathData,
                      const PipeMeshSettings& meshSettings);
  /// Deactivates the container when there is one.
  void DisableCollider();

  // Declared so that a cloned line keeps the clone's own container and capsules.
  template <class V>
  void fields(V& v) {
    v("colliderContainer", colliderContainer);
    v("colliders", colliders);
  }
};

}  // namespace Nuvak::LineRenderer3D
