#pragma once
// The authoring bases of tags: each SerializedTag on an object gives its entity
// one tag at set-up. SerializedTag<> is the untyped base; SerializedTag<T>
// gives tag T (a class may override GetTagId to choose another). Tags have no
// authored fields.

#include "ecs/type_manager.hpp"
#include "ecs/world.hpp"
#include "platform/core/script.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

template <class T = void>
class SerializedTag;

template <>
class SerializedTag<void> : public plat::Script {
 public:
  virtual int GetTagId() = 0;

 protected:
  SerializedTag() = default;
  SerializedTag(const SerializedTag& other) : plat::Script(other) {}
};

template <class T>
class SerializedTag : public SerializedTag<void> {
  static_assert(Nuvak::Ecs::TagType<T>, "SerializedTag<T> needs a tag type");

 public:
  int GetTagId() override { return Nuvak::Ecs::TagIdManager::GetTagId<T>(); }

 protected:
  SerializedTag() = default;
  SerializedTag(const SerializedTag& other) = default;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
