#pragma once
// Every math value type of the platform layer.

#include "platform/math/bounds.hpp"
#include "platform/math/color.hpp"
#include "platform/math/mathf.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/plane.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector2_int.hpp"
#include "platform/math/vector3.hpp"
#include "platform/math/vector4.hpp"
