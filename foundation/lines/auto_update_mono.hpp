#pragma once
// Demonstration: rebuilds the line of its own object every frame.
#include "foundation/lines/line_renderer3d.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace Nuvak::LineRenderer3D {

class AutoUpdateMono : public plat::Script {
 public:
  AutoUpdateMono() = default;
  AutoUpdateMono(const AutoUpdateMono&) = default;

  plat::Ref<LineRenderer3D> lineRenderer;

  template <class V>
  void fields(V& v) {
    v("lineRenderer", lineRenderer);
  }

 protected:
  void awake() override;
  void update() override;
};

}  // namespace Nuvak::LineRenderer3D
