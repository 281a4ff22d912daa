#pragma once

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/demolition/demolition_rigid.hpp"

namespace TheGame::Scripts::DestructionTest {

/// Names, on a wall of the destruction test scene, the demolition rigid
/// component under which the wall's fragments are gathered. No behaviour.
class ParentRigidMono : public plat::Script {
 public:
  ParentRigidMono() = default;
  ParentRigidMono(const ParentRigidMono&) = default;

  plat::Ref<plat::DemolitionRigid> parentRigid;

  template <class V>
  void fields(V& v) {
    v("parentRigid", parentRigid);
  }
};

}  // namespace TheGame::Scripts::DestructionTest
