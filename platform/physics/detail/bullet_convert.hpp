#pragma once
// Conversions between the platform's math types and Bullet's. Both use the same
// component layout, so rotations pass unchanged.

#include <btBulletDynamicsCommon.h>

#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace plat::detail {

inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(Vector3 position, Quaternion rotation) {
  return btTransform(toBt(rotation), toBt(position));
}
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace plat::detail
