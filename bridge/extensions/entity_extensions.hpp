#pragma once
// Shorthands from an entity to its scene object, through its TransformComp
// (read first by every one of them; the entity must be alive and carry it, and
// its object must still exist).

#include <cstddef>
#include <iterator>

#include "ecs/entity.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::EntityExtensions {

plat::Transform& GetTransform(Nuvak::Ecs::Entity entity);
/// The transform as a UI rectangle transform; null when it is a plain transform.
plat::RectTransform* GetRectTransform(Nuvak::Ecs::Entity entity);
plat::GameObject& GetGameObject(Nuvak::Ecs::Entity entity);
/// Null for a root object.
plat::Transform* GetParentTransform(Nuvak::Ecs::Entity entity);
plat::GameObject* GetParentGameObject(Nuvak::Ecs::Entity entity);
/// Child 0; an object without children throws PlatformError.
plat::Transform& GetFirstChildTransform(Nuvak::Ecs::Entity entity);
plat::GameObject& GetFirstChildGameObject(Nuvak::Ecs::Entity entity);

/// The direct children of an entity's transform, in child order. The transform is
/// read when a walk begins (begin()), not when the sequence is made.
class ChildSequence {
 public:
  class iterator {
   public:
    using value_type = plat::Transform*;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(const plat::Transform* parent, int index) : parent_(parent), index_(index) {}
    plat::Transform* operator*() const { return &parent_->getChild(index_); }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++index_;
      return before;
    }
    /// At the end once the index reaches the child count (read at each test).
    bool operator==(std::default_sentinel_t) const {
      return parent_ == nullptr || index_ >= parent_->childCount();
    }

   private:
    const plat::Transform* parent_ = nullptr;
    int index_ = 0;
  };

  explicit ChildSequence(Nuvak::Ecs::Entity entity) : entity_(entity) {}
  iterator begin() const { return iterator(&GetTransform(entity_), 0); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Nuvak::Ecs::Entity entity_;
};

ChildSequence GetChildren(Nuvak::Ecs::Entity entity);

}  // namespace Nuvak::NuvakEcsYondraIntegration::EntityExtensions
