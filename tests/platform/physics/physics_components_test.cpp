/*
 * Looks up the physics components by name in the component registry and checks that each entry
 * gives the right C++ type and has fields.
 */
#include "platform/physics/physics_components.hpp"

#include <gtest/gtest.h>

#include "platform/core/component_type.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace plat::test {
namespace {

TEST(PhysicsComponentsTest, EveryComponentIsFoundByItsName) {
  registerPhysicsComponents();
  // The second call is deliberate: registering again must leave the lookups working.
  registerPhysicsComponents();
  const struct {
    const char* name;
    // A type_info cannot be copied, so the table holds references, which stay valid because typeid
    // objects live until the program ends.
    const std::type_info& type;
  } cases[] = {{"Rigidbody", typeid(Rigidbody)},           {"BoxCollider", typeid(BoxCollider)},
               {"SphereCollider", typeid(SphereCollider)}, {"CapsuleCollider", typeid(CapsuleCollider)},
               {"MeshCollider", typeid(MeshCollider)},     {"HingeJoint", typeid(HingeJoint)}};
  for (const auto& c : cases) {
    const ComponentType* type = ComponentRegistry::find(c.name);
    ASSERT_NE(type, nullptr) << c.name;
    EXPECT_EQ(type->type(), c.type) << c.name;
    EXPECT_TRUE(type->hasFields()) << c.name;
  }
}

}  // namespace
}  // namespace plat::test
