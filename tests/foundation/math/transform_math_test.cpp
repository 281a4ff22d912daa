#include "foundation/math/transform_math.hpp"

#include <gtest/gtest.h>

#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace {

using plat::Quaternion;
using plat::Vector3;

class TransformMathTest : public plat::testkit::EngineTest {};

TEST_F(TransformMathTest, ChildPoseInTheParentsSpace) {
  plat::GameObject& parent =
      plat::testkit::SceneBuilder("Parent").at({1, 2, 3}).rotated(Quaternion::euler(0, 90, 0)).build();
  plat::GameObject& child = plat::testkit::SceneBuilder("Child").build();
  child.transform().setPositionAndRotation({1, 2, 5}, Quaternion::euler(0, 120, 0));
  Vector3 localPos;
  Quaternion localRotation;
  Nuvak::NuvakLib::Math::TransformMath::CalculateLocal(parent.transform(), child.transform(), localPos,
                                                       localRotation);
  // 2 along world +z lies along the parent's -x after its quarter turn about y.
  EXPECT_NEAR(localPos.x, -2.0f, 1e-5f);
  EXPECT_NEAR(localPos.y, 0.0f, 1e-5f);
  EXPECT_NEAR(localPos.z, 0.0f, 1e-5f);
  EXPECT_NEAR(Quaternion::angle(localRotation, Quaternion::euler(0, 30, 0)), 0.0f, 1e-2f);
  // Placing the child under the parent with that local pose keeps it where it was.
  child.transform().setParent(&parent.transform(), false);
  child.transform().setLocalPosition(localPos);
  child.transform().setLocalRotation(localRotation);
  EXPECT_NEAR(child.transform().position().z, 5.0f, 1e-5f);
}

}  // namespace
