/*
 * Lets a scene object author a LineRendererComp for its entity; the base does all the work.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/line_renderer_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class LineRendererSerialized : public SerializedComponent<LineRendererComp> {};

}  // namespace Nuvak::NuvakEcsYondraIntegration
