#pragma once
// The program's component and tag types, registered explicitly and in order
// (framework types first, then the game's) before the first world exists.
// Position in each list is the type's dense id, the same for every world of
// the run. Registration closes at Init(), which the first id question runs.
//
//   TypeManager::RegisterComponents<TransformComp, DebugNameComp>();
//   TypeManager::RegisterTags<ButtonClickedTag>();

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/type_name.hpp"
#include "ecs/detail/component_pool.hpp"
#include "ecs/ecs_exception.hpp"
#include "ecs/i_component.hpp"
#include "ecs/i_tag.hpp"

namespace Nuvak::Ecs {

template <class T>
concept ComponentType = std::derived_from<T, IComponent> && std::default_initializable<T> && std::copyable<T>;
template <class T>
concept TagType = std::derived_from<T, ITag> && !std::derived_from<T, IComponent>;

namespace Detail {
template <class T>
struct ComponentIdOf {
  static inline std::int32_t value = -1;
};
template <class T>
struct TagIdOf {
  static inline std::int32_t value = -1;
};
}  // namespace Detail

struct ComponentTypeInfo {
  std::type_index type;
  std::string name;
  /// Creates the column of this type for an archetype.
  std::unique_ptr<IComponentPool> (*createPool)(PendingResets*);
};

struct TagTypeInfo {
  std::type_index type;
  std::string name;
};

class TypeManager {
 public:
  template <ComponentType... Ts>
  static void RegisterComponents() {
    (AddComponent<Ts>(), ...);
  }
  template <TagType... Ts>
  static void RegisterTags() {
    (AddTag<Ts>(), ...);
  }

  /// Closes registration; the lists are fixed from here on.
  static void Init() { initialised = true; }
  static bool IsInitialised() { return initialised; }

  static const std::vector<ComponentTypeInfo>& GetComponentTypes() {
    Init();
    return components;
  }
  static const std::vector<TagTypeInfo>& GetTagTypes() {
    Init();
    return tags;
  }

  /// Forgets every registration and every id handed out (tests only).
  static void ResetForTests();

 private:
  template <class T>
  static void AddComponent() {
    CheckOpen(base::shortTypeName<T>());
    if (Detail::ComponentIdOf<T>::value >= 0)
      throw EcsException("TypeManager.RegisterComponents: " + base::shortTypeName<T>() +
                         " is registered twice");
    Detail::ComponentIdOf<T>::value = static_cast<std::int32_t>(components.size());
    resetIds.push_back(&Detail::ComponentIdOf<T>::value);
    components.push_back({std::type_index(typeid(T)), base::shortTypeName<T>(), [](PendingResets* pending) {
                            return std::unique_ptr<IComponentPool>(new ComponentPool<T>(pending));
                          }});
  }
  template <class T>
  static void AddTag() {
    CheckOpen(base::shortTypeName<T>());
    if (Detail::TagIdOf<T>::value >= 0)
      throw EcsException("TypeManager.RegisterTags: " + base::shortTypeName<T>() + " is registered twice");
    Detail::TagIdOf<T>::value = static_cast<std::int32_t>(tags.size());
    resetIds.push_back(&Detail::TagIdOf<T>::value);
    tags.push_back({std::type_index(typeid(T)), base::shortTypeName<T>()});
  }
  static void CheckOpen(const std::string& typeName) {
    if (initialised)
      throw EcsException(
          "TypeManager.Register: " + typeName +
          " registered after the registry was initialised (register every type before the first world)");
  }

  static inline std::vector<ComponentTypeInfo> components;
  static inline std::vector<TagTypeInfo> tags;
  static inline std::vector<std::int32_t*> resetIds;
  static inline bool initialised = false;
};

}  // namespace Nuvak::Ecs
