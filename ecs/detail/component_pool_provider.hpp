#pragma once

#include <memory>
#include <typeindex>

#include "ecs/component_id_manager.hpp"
#include "ecs/detail/i_component_pool.hpp"

namespace Nuvak::Ecs {

/// Creates component columns by type; nothing in the program calls it.
class ComponentPoolProvider {
 public:
  /// The column of a registered component type.
  std::unique_ptr<IComponentPool> CreatePool(std::type_index componentType) {
    return ComponentIdManager::GetComponentPoolType(ComponentIdManager::GetComponentId(componentType))(
        nullptr);
  }
  /// Does nothing.
  template <class T>
  void AddCustomReset() {}
};

}  // namespace Nuvak::Ecs
