/*
 * Adds five component types to ComponentRegistry, each under a string equal to its class name.
 * Authored data refers to these strings, so renaming a class should leave its string as it is.
 */
#include "platform/render/render_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace plat {

void registerRenderComponents() {
  ComponentRegistry::add<MeshFilter>("MeshFilter");
  ComponentRegistry::add<MeshRenderer>("MeshRenderer");
  ComponentRegistry::add<LineRenderer>("LineRenderer");
  ComponentRegistry::add<Camera>("Camera");
  ComponentRegistry::add<Light>("Light");
}

}  // namespace plat
