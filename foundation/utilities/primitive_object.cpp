/*
 * Creates a scene object for a built-in shape, taking its name from ShapeName and its mesh from
 * the platform's shared shapes. The renderer is added without setting a material here.
 */
#include "foundation/utilities/primitive_object.hpp"

#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace NuvakLib::Utils {
namespace {

const char* ShapeName(plat::PrimitiveType type) {
  switch (type) {
    case plat::PrimitiveType::Sphere:
      return "Sphere";
    case plat::PrimitiveType::Capsule:
      return "Capsule";
    case plat::PrimitiveType::Cylinder:
      return "Cylinder";
    case plat::PrimitiveType::Cube:
      return "Cube";
    case plat::PrimitiveType::Plane:
      return "Plane";
    case plat::PrimitiveType::Quad:
      return "Quad";
  }
  // Reached by a value that matches no case, such as one cast from an integer. Without a default
  // label, compilers can warn about an unhandled enumerator.
  return "Primitive";
}

}  // namespace

plat::GameObject& CreatePrimitiveObject(plat::PrimitiveType type) {
  plat::GameObject& go = plat::GameObject::create(ShapeName(type));
  go.addComponent<plat::MeshFilter>().setSharedMesh(plat::PrimitiveMeshes::shared(type));
  go.addComponent<plat::MeshRenderer>();
  return go;
}

}  // namespace NuvakLib::Utils
