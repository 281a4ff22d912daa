/*
 * Keeps a chain of cubic curves and converts between three ways of naming a place on it: global
 * parameter, distance along a curve, and world position. The conversions rest on lengths and
 * totalLength, which UpdateLengths derives from the local points, so distances are in local units
 * while positions pass through World(). Joint and curve edits end in EnforceMode and
 * UpdateLengths, in that order, because enforcing may move a handle. Waking repairs the stored
 * data first and builds the sample table last; GetClosestPoint searches that table.
 */
#include "game/spline/bezier_spline.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.hpp"
#include "foundation/math/line_math.hpp"
#include "foundation/paths/bezier_math.hpp"
#include "game/game_exception.hpp"
#include "game/level/level_settings_mono.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/math/mathf.hpp"
#include "platform/render/camera.hpp"

namespace NuvakPlugins::Spline {

namespace BezierMath = NuvakGame::Templates::Spline::BezierMath;
using plat::Vector3;

namespace {
// Both limits go to each distance-to-parameter search here, so WalkerOnCurve and
// GetPointAtDistance resolve a distance with the same settings.
constexpr int NewtonIterations = 32;
constexpr float NewtonError = 0.001f;
}  // namespace

BezierSpline::BezierSpline() { Reset(); }

void BezierSpline::awake() {
  // One curve takes four points. With three, CurveCount() is 0 and the walkers would have no curve
  // to stand on.
  if (ControlPointCount() < 4) {
    base::Log::error("BezierSpline on " + gameObject().name() + ": " + std::to_string(ControlPointCount()) +
                     " control points, a spline needs at least 4; it is reset");
    Reset();
  }
  // Hand-written scenes may leave out what the editor used to store.
  if (static_cast<int>(modes.size()) != CurveCount() + 1)
    modes.resize(static_cast<std::size_t>(CurveCount() + 1), BezierControlPointMode::Free);
  // Seven points make two curves, so two lengths are expected. Stored lengths of the right count
  // are kept as they are. This has to come before BuildSamples, which reads totalLength and walks
  // by lengths.
  if (static_cast<int>(lengths.size()) != CurveCount()) UpdateLengths();
  BuildSamples();
}

void BezierSpline::BuildSamples() {
  // Rounding up makes the real gap at most SamplePointGapLength: a length of 0.12 gives 2.4, so 3
  // samples with a step of 0.04.
  const int count = plat::Mathf::ceilToInt(totalLength / SamplePointGapLength);
  samplePoints.assign(static_cast<std::size_t>(std::max(count, 0)), Sample{});
  if (count <= 0) return;
  const float step = totalLength / static_cast<float>(count);
  SplineWalker walker = GetStartWalker();
  // Each sample is stored before the walker moves, so the first is the start and the last lies one
  // step before the end.
  for (Sample& sample : samplePoints) {
    sample = {walker.t, walker.currentPos};
    Walk(walker, step);
  }
}

Vector3 BezierSpline::World(Vector3 local) const { return transform().transformPoint(local); }

// The flag is set first because SetControlPointLocal branches on it: rewriting point 0 with its
// own value then copies it to the last joint, enforces the mode across the seam and refreshes the
// lengths.
void BezierSpline::SetLoop(bool value) {
  loop = value;
  if (!value) return;
  modes.back() = modes.front();
  SetControlPointLocal(0, points[0]);
}

void BezierSpline::SetSnap(bool value) {
  snap = value;
  if (!value) return;
  for (Vector3& p : points) p.y = 0.0f;
}

SplineWalker BezierSpline::GetStartWalker() const { return {0, 0.0f, World(points.front()), 0.0f}; }

// The end belongs to the last curve at its full length, not to a curve n, so WalkBack can subtract
// from it directly.
SplineWalker BezierSpline::GetEndWalker() const {
  const int n = CurveCount();
  return {n - 1, lengths[static_cast<std::size_t>(n - 1)], World(points.back()), 1.0f};
}

SplineWalker BezierSpline::GetWalker(float t) const {
  t = plat::Mathf::clamp01(t);
  if (t >= 1.0f) return GetEndWalker();
  const int n = CurveCount();
  // Each curve owns an equal share of t whatever its length. With two curves, t = 0.75 gives a =
  // 1.5: curve 1 at its own parameter 0.5, and the distance is the arc length from 0 to 0.5.
  const float a = t * static_cast<float>(n);
  const int curve = std::min(plat::Mathf::truncToInt(a), n - 1);
  SplineWalker walker;
  walker.currentCurveIdx = curve;
  walker.currentDistance =
      BezierMath::GetLengthSimpsons(points, 3 * curve, 0.0f, a - static_cast<float>(curve));
  walker.currentPos = GetPointWorld(t);
  walker.t = t;
  return walker;
}

// Equal parameter steps do not cover equal distances on a Bezier curve, so u has to be searched
// for. The walker's t then follows as (u + i) / n: u = 0.5 on curve 1 of 2 gives 0.75.
SplineWalker BezierSpline::WalkerOnCurve(int i, float d) const {
  const float u = BezierMath::GetTValueAtDistance(points, 3 * i, d, lengths[static_cast<std::size_t>(i)],
                                                  NewtonIterations, NewtonError);
  return {i, d, World(BezierMath::GetPoint(points, 3 * i, u)),
          (u + static_cast<float>(i)) / static_cast<float>(CurveCount())};
}

// Expects a distance of zero or more; WalkBack handles the other direction. With lengths 3 and 2,
// a walker at 2.5 on curve 0 moved by 1 has d = 3.5, which leaves 0.5 on curve 1.
void BezierSpline::Walk(SplineWalker& walker, float distance) const {
  const int n = CurveCount();
  float d = walker.currentDistance + distance;
  for (int i = std::clamp(walker.currentCurveIdx, 0, n); i < n; ++i) {
    const float length = lengths[static_cast<std::size_t>(i)];
    // Strictly less, so landing exactly on a joint gives the start of the next curve, or the end
    // walker after the last one.
    if (d < length) {
      walker = WalkerOnCurve(i, d);
      return;
    }
    d -= length;
  }
  walker = GetEndWalker();
}

void BezierSpline::WalkBack(SplineWalker& walker, float distance) const {
  int i = std::clamp(walker.currentCurveIdx, 0, CurveCount() - 1);
  float d = walker.currentDistance - distance;
  // A negative d is a shortfall before the current curve, paid from the length of the one before.
  // With lengths 3 and 2, going back 1 from 0.5 on curve 1 gives -0.5, then 2.5 on curve 0.
  while (d < 0.0f && i > 0) {
    --i;
    d += lengths[static_cast<std::size_t>(i)];
  }
  walker = d >= 0.0f ? WalkerOnCurve(i, d) : GetStartWalker();
}

// Scans the whole table on each call, so the cost grows with the spline's length. Before waking
// the table is empty and the start walker comes back.
SplineWalker BezierSpline::GetClosestPoint(Vector3 worldPos) const {
  if (samplePoints.size() < 2) return GetStartWalker();
  std::size_t best = 0;
  float bestSqr = plat::Mathf::Infinity;
  for (std::size_t i = 0; i + 1 < samplePoints.size(); ++i) {
    const Vector3 closest = Nuvak::NuvakLib::Math::LineMath::GetClosestPointOnLineSegment(
        worldPos, samplePoints[i].pos, samplePoints[i + 1].pos);
    const float sqr = (closest - worldPos).sqrMagnitude();
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = i;
    }
  }
  return GetWalker(samplePoints[best].t);
}

// Distances at or beyond either end are answered from the end points without a search. Otherwise
// whole curves are taken off first: with lengths 3 and 2, distance 4 leaves 1 on curve 1.
Vector3 BezierSpline::GetPointAtDistance(float distance) const {
  if (distance >= totalLength) return World(points.back());
  if (distance <= plat::Mathf::Epsilon) return World(points.front());
  const int n = CurveCount();
  int k = 0;
  // Curve lengths may add up to slightly less than totalLength.
  while (k < n - 1 && distance >= lengths[static_cast<std::size_t>(k)]) {
    distance -= lengths[static_cast<std::size_t>(k)];
    ++k;
  }
  return World(BezierMath::GetPositionAtDistance(
      points, 3 * k, distance, lengths[static_cast<std::size_t>(k)], NewtonIterations, NewtonError));
}

// With seven points, t = 0.75 becomes 0.5 and the result is 3. From 1 upwards the last curve is
// returned with t = 1, since truncating would name a curve past the end.
int BezierSpline::GetIdx(float& t) const {
  if (t >= 1.0f) {
    t = 1.0f;
    return ControlPointCount() - 4;
  }
  const float x = plat::Mathf::clamp01(t) * static_cast<float>(CurveCount());
  const int curve = plat::Mathf::truncToInt(x);
  t = x - static_cast<float>(curve);
  return 3 * curve;
}

float BezierSpline::GetT(int curveIdx, float curveT) const {
  return (static_cast<float>(curveIdx) + curveT) / static_cast<float>(CurveCount());
}

Vector3 BezierSpline::GetPointWorld(float t) const {
  const int idx = GetIdx(t);
  return World(BezierMath::GetPoint(points, idx, t));
}

Vector3 BezierSpline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  return BezierMath::GetFirstDerivative(p0, p1, p2, p3, t);
}

// GetIdx has already replaced t by the curve's own parameter, so the derivative is per unit of
// that parameter, without a factor for the number of curves.
Vector3 BezierSpline::GetVelocity(float t) const {
  const auto idx = static_cast<std::size_t>(GetIdx(t));
  return transform().transformVector(
      GetFirstDerivative(points[idx], points[idx + 1], points[idx + 2], points[idx + 3], t));
}

Vector3 BezierSpline::GetDirection(float t) const { return GetVelocity(t).normalized(); }

float BezierSpline::GetSignedDistance(const SplineWalker& from, const SplineWalker& to) const {
  return from.t > to.t ? -Distance(from, to) : Distance(from, to);
}

// Orders the two by t, then adds the whole curves between them. With lengths 3 and 2, from 2.5 on
// curve 0 to 0.5 on curve 1 is 3 - 2.5 + 0.5 = 1.
float BezierSpline::Distance(const SplineWalker& a, const SplineWalker& b) const {
  const SplineWalker& from = a.t > b.t ? b : a;
  const SplineWalker& to = a.t > b.t ? a : b;
  float sum = 0.0f;
  const int end = std::min(to.currentCurveIdx, CurveCount());
  for (int i = std::max(from.currentCurveIdx, 0); i < end; ++i) sum += lengths[static_cast<std::size_t>(i)];
  return sum - from.currentDistance + to.currentDistance;
}

// Returns the index so that callers can check and subscript in one expression.
int BezierSpline::CheckedPoint(int i, const char* operation) const {
  if (i < 0 || i >= ControlPointCount())
    throw TheGame::Scripts::GameException(std::string("BezierSpline.") + operation + ": point index " +
                                          std::to_string(i) + " outside 0.." +
                                          std::to_string(ControlPointCount() - 1));
  return i;
}

Vector3 BezierSpline::GetControlPointLocal(int i) const {
  return points[static_cast<std::size_t>(CheckedPoint(i, "GetControlPointLocal"))];
}

void BezierSpline::SetControlPointLocal(int i, Vector3 point) {
  CheckedPoint(i, "SetControlPointLocal");
  if (snap) point.y = 0.0f;
  const int count = ControlPointCount();
  auto at = [this](int index) -> Vector3& { return points[static_cast<std::size_t>(index)]; };
  // Multiples of 3 are joints. Moving one carries its handles by the same delta, so the tangents
  // there keep their shape; a handle moves alone.
  if (i % 3 == 0) {
    const Vector3 delta = point - at(i);
    if (loop) {
      // In a loop the first and last joints are one place. With seven points, moving 0 or 6 writes
      // both and shifts handles 1 and 5.
      if (i == 0) {
        at(1) += delta;
        at(count - 2) += delta;
        at(count - 1) = point;
      } else if (i == count - 1) {
        at(0) = point;
        at(1) += delta;
        at(i - 1) += delta;
      } else {
        at(i - 1) += delta;
        at(i + 1) += delta;
      }
    } else {
      if (i > 0) at(i - 1) += delta;
      if (i + 1 < count) at(i + 1) += delta;
    }
  }
  // Written after delta was taken from the old position and before EnforceMode, which reads the
  // new one.
  at(i) = point;
  EnforceMode(i);
  UpdateLengths();
}

// A handle shares the mode of its nearest joint: points 0 and 1 map to mode 0, points 2, 3 and 4
// to mode 1.
BezierSpline::BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
  return modes[static_cast<std::size_t>((CheckedPoint(index, "GetControlPointMode") + 1) / 3)];
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
  const int modeIndex = (CheckedPoint(index, "SetControlPointMode") + 1) / 3;
  modes[static_cast<std::size_t>(modeIndex)] = mode;
  if (loop) {
    if (modeIndex == 0)
      modes.back() = mode;
    else if (modeIndex == static_cast<int>(modes.size()) - 1)
      modes.front() = mode;
  }
  EnforceMode(index);
}

void BezierSpline::EnforceMode(int i) {
  const int modeIndex = (CheckedPoint(i, "EnforceMode") + 1) / 3;
  const BezierControlPointMode mode = modes[static_cast<std::size_t>(modeIndex)];
  // An open end has a handle on one side only, so there is nothing to line up.
  if (mode == BezierControlPointMode::Free ||
      (!loop && (modeIndex == 0 || modeIndex == static_cast<int>(modes.size()) - 1)))
    return;
  const int count = ControlPointCount();
  const int middleIndex = modeIndex * 3;
  int fixedIndex = 0;
  int enforcedIndex = 0;
  // The handle on the side of point i stays and the opposite one moves; for the joint itself the
  // handle before it stays. At a loop's seam the indices wrap: with seven points, i = 1 keeps 1
  // and moves 5.
  if (i <= middleIndex) {
    fixedIndex = middleIndex - 1 < 0 ? count - 2 : middleIndex - 1;
    enforcedIndex = middleIndex + 1 >= count ? 1 : middleIndex + 1;
  } else {
    fixedIndex = middleIndex + 1 >= count ? 1 : middleIndex + 1;
    enforcedIndex = middleIndex - 1 < 0 ? count - 2 : middleIndex - 1;
  }
  const Vector3 middle = points[static_cast<std::size_t>(middleIndex)];
  Vector3& enforced = points[static_cast<std::size_t>(enforcedIndex)];
  // Points from the fixed handle through the joint. With the joint at x = 3 and the fixed handle
  // at 2, Mirrored puts the other at 4; Aligned keeps that handle's own distance, so one 2 away
  // goes to 5.
  Vector3 tangent = middle - points[static_cast<std::size_t>(fixedIndex)];
  if (mode == BezierControlPointMode::Aligned)
    tangent = tangent.normalized() * Vector3::distance(middle, enforced);
  enforced = middle + tangent;
}

void BezierSpline::UpdateLengths() {
  const int n = CurveCount();
  lengths.resize(static_cast<std::size_t>(n));
  totalLength = 0.0f;
  for (int k = 0; k < n; ++k) {
    lengths[static_cast<std::size_t>(k)] = BezierMath::GetLengthSimpsons(points, 3 * k, 0.0f, 1.0f);
    totalLength += lengths[static_cast<std::size_t>(k)];
  }
}

void BezierSpline::AddCurve(int curveIdx) {
  curveIdx = std::clamp(curveIdx, 0, CurveCount() - 1);
  const std::size_t start = static_cast<std::size_t>(3 * curveIdx);
  points.resize(points.size() + 3);
  // Everything after the start joint moves up; the curve keeps its own points and
  // the copies of its handles and end become the new curve after it.
  for (std::size_t i = points.size() - 1; i > start + 3; --i) points[i] = points[i - 3];
  // Shifting the copies by the curve's own span joins the new curve to its end: points at x = 1,
  // 2, 3, 4 gain 5, 6, 7.
  const Vector3 offset = points[start + 3] - points[start];
  for (std::size_t i = start + 4; i <= start + 6; ++i) points[i] += offset;
  // The new curve's end joint takes the mode of the joint it continues from.
  const auto joint = static_cast<std::size_t>(curveIdx + 1);
  const BezierControlPointMode continued = modes[joint];
  modes.insert(modes.begin() + static_cast<std::ptrdiff_t>(joint + 1), continued);
  EnforceMode(3 * curveIdx);
  // A curve added at the end moves the last joint away from the first, so the loop is closed again
  // and its seam enforced.
  if (loop) {
    points.back() = points.front();
    modes.back() = modes.front();
    EnforceMode(0);
  }
  UpdateLengths();
}

void BezierSpline::RemoveCurve(int curveIdx) {
  const int n = CurveCount();
  // Removing the only curve would leave nothing to walk.
  if (curveIdx < 0 || curveIdx >= n || n == 1) return;
  // With three curves, removing curve 1 drops points 3, 4 and 5, so curve 0 now ends at the old
  // point 6.
  const std::size_t start = static_cast<std::size_t>(3 * curveIdx);
  if (curveIdx < n - 1) {
    // The curve's start joint and its two handles go.
    for (std::size_t i = start; i + 3 < points.size(); ++i) points[i] = points[i + 3];
    modes.erase(modes.begin() + curveIdx);
  } else {
    // The last curve's handles and end go.
    modes.pop_back();
  }
  points.resize(points.size() - 3);
  if (loop) modes.back() = modes.front();
  // Still a valid index after removing the last curve: from three curves, index 6 is the last of
  // the seven points left.
  EnforceMode(3 * curveIdx);
  UpdateLengths();
}

void BezierSpline::Reset() {
  points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
  UpdateLengths();
}

void BezierSpline::Reverse() { std::reverse(points.begin(), points.end()); }

void BezierSpline::PlaceCamera() const {
  plat::Camera* camera = plat::Camera::main();
  if (camera == nullptr) {
    base::Log::error("BezierSpline on " + gameObject().name() + ": no main camera to place");
    return;
  }
  plat::Transform& cam = camera->transform();
  // camIx can come from scene data, so it is checked here and a bad one throws. The position is
  // set before lookAt because the view direction depends on it; without a camLookAt the rotation
  // stays.
  cam.setPosition(World(points[static_cast<std::size_t>(CheckedPoint(camIx, "camera stop"))]));
  auto* settings = plat::findObjectOfType<TheGame::Scripts::LevelSettingsMono>();
  if (settings != nullptr && settings->levelSettings.camLookAt)
    cam.lookAt(*settings->levelSettings.camLookAt);
}

void BezierSpline::ResetCamera() {
  camIx = 0;
  PlaceCamera();
}

void BezierSpline::CamNextStop() {
  // Stops are three points apart. From 0 with seven points they are 0, 3 and 6, and a further call
  // leaves the camera there.
  if (camIx + 3 >= ControlPointCount()) return;
  camIx += 3;
  PlaceCamera();
}

void BezierSpline::CamBeforeStop() {
  if (camIx - 3 < 0) return;
  camIx -= 3;
  PlaceCamera();
}

}  // namespace NuvakPlugins::Spline
