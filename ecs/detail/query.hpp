#pragma once
// A mask and the world's archetypes that satisfy it, in the order the world
// offered them (their creation order). Filters with equal masks share one.

#include <string>
#include <vector>

#include "ecs/component_id_manager.hpp"
#include "ecs/detail/archetype.hpp"
#include "ecs/detail/component_mask.hpp"
#include "ecs/tag_id_manager.hpp"

namespace Nuvak::Ecs {

class Query {
 public:
  template <ComponentType T>
  void IncludeComp() {
    const int id = ComponentIdManager::GetComponentId<T>();
    componentIds.push_back(id);
    componentMask.IncludeComponent(id);
  }
  template <ComponentType T>
  void ExcludeComp() {
    componentMask.ExcludeComponent(ComponentIdManager::GetComponentId<T>());
  }
  template <TagType T>
  void IncludeTag() {
    componentMask.IncludeTag(TagIdManager::GetTagId<T>());
  }
  template <TagType T>
  void ExcludeTag() {
    componentMask.ExcludeTag(TagIdManager::GetTagId<T>());
  }

  int NumberOfEntities() const;
  bool IsEmpty() const;
  /// "Comp(..) - Exclude(..) - Tag(..) - Exclude(..)", names in id order, each followed by ",".
  std::string ToString() const;

  std::vector<int> componentIds;
  ComponentMask componentMask;
  /// Never shrinks.
  std::vector<Archetype*> archetypes;
};

}  // namespace Nuvak::Ecs
