#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/camera/cam_target_follow_look_comp.hpp"

namespace Nuvak::CameraSystems {

class CamTargetFollowLookSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CamTargetFollowLookComp> {
 public:
  /// For the authoring tool's capture of the camera pose during play; levels do not read it.
  bool useTransform = false;

  template <class V>
  void fields(V& v) {
    SerializedComponent<CamTargetFollowLookComp>::fields(v);
    v("useTransform", useTransform);
  }
};

}  // namespace Nuvak::CameraSystems
