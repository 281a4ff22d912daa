#pragma once
// Meshes of the built-in shapes, centred on the origin, y up, with normals and UVs:
// sphere of radius 0.5; capsule and cylinder 2 high along y with radius 0.5; cube
// of side 1; plane of 10 x 10 in x-z facing +y; quad of 1 x 1 in x-y facing -z.

#include <memory>
#include <string_view>

#include "platform/render/mesh.hpp"
#include "platform/render/primitive_type.hpp"

namespace plat {

struct PrimitiveMeshes {
  PrimitiveMeshes() = delete;

  /// A new mesh of the shape, named after it ("Sphere", "Cube", ...).
  static std::shared_ptr<Mesh> create(PrimitiveType type);
  /// One shared mesh per shape, made on first request.
  static std::shared_ptr<Mesh> shared(PrimitiveType type);
  /// The shared mesh of the shape named in authored data ("sphere", "capsule",
  /// "cylinder", "cube", "plane", "quad"), else null.
  static std::shared_ptr<Mesh> shared(std::string_view name);
};

}  // namespace plat
