#pragma once
// A scene object showing one of the built-in shapes: a mesh filter with the
// shape's shared mesh and a mesh renderer.
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/render/primitive_type.hpp"

namespace NuvakLib::Utils {

/// A new active root object named after the shape ("Sphere", "Cube", ...).
plat::GameObject& CreatePrimitiveObject(plat::PrimitiveType type);

}  // namespace NuvakLib::Utils
