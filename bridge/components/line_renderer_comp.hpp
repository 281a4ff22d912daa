/*
 * Ties an entity to an engine line renderer; the reference is its only data and is authored as
 * lineRenderer.
 */
#pragma once

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/line_renderer.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

struct LineRendererComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::LineRenderer> lineRenderer;

  template <class V>
  void fields(V& v) {
    v("lineRenderer", lineRenderer);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
