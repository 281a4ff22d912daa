#pragma once
// The built-in shapes.

namespace plat {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

}  // namespace plat
