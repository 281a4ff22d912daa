#pragma once
// Shorthands on cameras: the visible extent of an orthographic camera, a
// viewport test and screen points at a distance in front of the camera.
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/camera.hpp"

namespace NuvakLib::CameraExtensions {

/// x and y of the world point at the viewport point (1, 1, 1).
plat::Vector2 NuvTopRight(const plat::Camera& c);
/// x and y of the world point at the viewport point (0, 0, 0).
plat::Vector2 NuvBottomLeft(const plat::Camera& c);
/// NuvTopRight - NuvBottomLeft.
plat::Vector2 NuvSize(const plat::Camera& c);
/// The 2D world point (z 0) lies strictly inside the viewport (0 < x < 1, 0 < y < 1).
bool NuvContainsPoint(const plat::Camera& c, plat::Vector2 worldPos);
/// Where the ray through screenPos meets the plane facing the camera's forward direction
/// distanceToCamera in front of it.
plat::Vector3 NuvScreenToWorldPoint(const plat::Camera& c, plat::Vector2 screenPos, float distanceToCamera);

}  // namespace NuvakLib::CameraExtensions
