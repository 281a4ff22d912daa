#pragma once
// The level's camera spline: a chain of cubic Bezier curves walked by distance.
//
// Control points are kept in the object's local frame, 3n + 1 of them for n
// curves: curve k uses points 3k (its start joint), 3k + 1, 3k + 2 (handles) and
// 3k + 3 (its end joint, the next curve's start). The sample table and every
// walker position are in world space. Curve lengths are stored with the scene;
// a scene file without them gets them computed when the object wakes, which
// also builds the table of samples 0.05 apart (not rebuilt when points change
// later). A new component holds the spline of Reset(); a woken one with fewer
// than four points is logged and reset.
//
// The editing operations keep the joint modes: with Aligned or Mirrored the two
// handles around a joint stay on one line. Index arguments outside the points
// throw TheGame::Scripts::GameException.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/spline/spline_walker.hpp"
#include "platform/core/script.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakPlugins::Spline {

class BezierSpline : public plat::Script {
 public:
  enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

  struct Sample {
    /// Global parameter of the sample.
    float t = 0.0f;
    /// World position.
    plat::Vector3 pos;
  };

  static constexpr float SamplePointGapLength = 0.05f;

  /// Local control points.
  std::vector<plat::Vector3> points;
  /// One per joint (point 3j): the constraint between the handles around it.
  std::vector<BezierControlPointMode> modes;
  float totalLength = 0.0f;
  /// One per curve.
  std::vector<float> lengths;
  /// Built when the object wakes.
  std::vector<Sample> samplePoints;
  /// The control point where the camera helpers put the camera.
  std::int32_t camIx = 0;

  BezierSpline();
  BezierSpline(const BezierSpline&) = default;

  int ControlPointCount() const { return static_cast<int>(points.size()); }
  int CurveCount() const { return (ControlPointCount() - 1) / 3; }
  /// The last joint is the first one.
  bool Loop() const { return loop; }
  /// Turning it on gives the last joint the first one's mode and closes the chain.
  void SetLoop(bool value);
  /// Every control point stays at local y = 0.
  bool Snap() const { return snap; }
  /// Turning it on puts every point at local y = 0 (lengths are not recomputed).
  void SetSnap(bool value);

  SplineWalker GetStartWalker() const;
  SplineWalker GetEndWalker() const;
  /// The walker at the global parameter t (clamped to [0, 1]); 1 gives the end walker.
  SplineWalker GetWalker(float t) const;
  /// Moves the walker forward along the spline; past the end it stops at the end.
  void Walk(SplineWalker& walker, float distance) const;
  /// Moves the walker back; past the start it becomes the start walker.
  void WalkBack(SplineWalker& walker, float distance) const;
  /// The walker at the sample at or before the point of the sample polyline
  /// nearest to worldPos (the earlier segment on a tie). With fewer than two
  /// samples there is no segment: the start walker.
  SplineWalker GetClosestPoint(plat::Vector3 worldPos) const;
  /// The world point at a distance from the start, clamped to the spline.
  plat::Vector3 GetPointAtDistance(float distance) const;
  plat::Vector3 GetPointWorld(float t) const;
  /// The first derivative at t, as a world vector (rotation and scale applied).
  plat::Vector3 GetVelocity(float t) const;
  /// GetVelocity normalized; zero when it is at most 0.00001 long.
  plat::Vector3 GetDirection(float t) const;
  /// The distance along the spline from `from` to `to`; negative when `to` comes first.
  float GetSignedDistance(const SplineWalker& from, const SplineWalker& to) const;
  float Distance(const SplineWalker& a, const SplineWalker& b) const;
  /// The start point index of the curve holding global t; t becomes the local parameter.
  int GetIdx(float& t) const;
  float GetT(int curveIdx, float curveT) const;
  /// t clamped to [0, 1].
  static plat::Vector3 GetFirstDerivative(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2,
                                          plat::Vector3 p3, float t);

  plat::Vector3 GetControlPointLocal(int i) const;
  void SetControlPointLocal(int i, plat::Vector3 point);
  BezierControlPointMode GetControlPointMode(int index) const;
  void SetControlPointMode(int index, BezierControlPointMode mode);
  void EnforceMode(int i);
  void UpdateLengths();
  /// A new curve after curve curveIdx (clamped to the curves) that continues it.
  void AddCurve(int curveIdx);
  /// Removes a curve; no such curve, or the only one, leaves the spline as it is.
  void RemoveCurve(int curveIdx);
  /// Four points along x, two Free joints.
  void Reset();
  /// The points in reverse order; modes and lengths stay.
  void Reverse();

  /// The main camera to control point 0, looking at the level's camLookAt.
  void ResetCamera();
  /// The main camera three points on, when there is such a point.
  void CamNextStop();
  /// The main camera three points back, when there is such a point.
  void CamBeforeStop();

  template <class V>
  void fields(V& v) {
    v("points", points);
    v("modes", modes);
    v("totalLength", totalLength);
    v("lengths", lengths);
    v("loop", loop);
    v("snap", snap);
    v("camIx", camIx);
  }

  friend std::span<const std::string_view> fieldEnumNames(BezierControlPointMode) {
    static constexpr std::array<std::string_view, 3> names = {"Free", "Aligned", "Mirrored"};
    return names;
  }

 protected:
  void awake() override;

 private:
  plat::Vector3 World(plat::Vector3 local) const;
  /// The walker on curve i at in-curve distance d.
  SplineWalker WalkerOnCurve(int i, float d) const;
  void BuildSamples();
  /// Moves the main camera to control point camIx, looking at camLookAt.
  void PlaceCamera() const;
  int CheckedPoint(int i, const char* operation) const;

  bool loop = false;
  bool snap = false;
};

}  // namespace NuvakPlugins::Spline
