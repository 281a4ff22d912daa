#pragma once
// Dense component ids: type to id, id to type, id to column factory, and the
// names used in diagnostic texts. Initialised once per process, on first use.

#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "ecs/detail/type_id_hash_table.hpp"
#include "ecs/type_manager.hpp"

namespace Nuvak::Ecs {

class ComponentIdManager {
 public:
  /// Numbers the registered component types and logs their count (once).
  static void Init();
  static int NumberOfComponents() {
    Init();
    return numberOfComponents;
  }

  template <class T>
  static std::int32_t GetComponentId() {
    if (numberOfComponents < 0) [[unlikely]]
      Init();
    const std::int32_t id = Detail::ComponentIdOf<T>::value;
    if (id < 0) [[unlikely]]
      ThrowUnregistered(typeid(T));
    return id;
  }
  /// GetComponentId for callers that run while a world exists (which initialised the registry).
  template <class T>
  static std::int32_t GetComponentIdInitialised() {
    const std::int32_t id = Detail::ComponentIdOf<T>::value;
    if (id < 0) [[unlikely]]
      ThrowUnregistered(typeid(T));
    return id;
  }
  template <class T>
  static bool IsRegistered() {
    return Detail::ComponentIdOf<T>::value >= 0;
  }
  static std::int32_t GetComponentId(std::type_index type);
  static std::type_index GetComponentType(int id);
  /// The column factory of an id.
  static std::unique_ptr<IComponentPool> (*GetComponentPoolType(int id))(PendingResets*);
  static const std::string& GetComponentName(int id);
  /// Each id's simple type name followed by ",", concatenated.
  template <class Ids>
  static std::string GetComponentNames(const Ids& ids) {
    std::string text;
    for (int id : ids) text += GetComponentName(id) + ",";
    return text;
  }

  static void ResetForTests();

 private:
  static void CheckId(int id, const char* operation);
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowUnregistered(const std::type_info& type);

  static inline std::int32_t numberOfComponents = -1;
  static inline std::vector<std::type_index> idToType;
  static inline std::vector<std::unique_ptr<IComponentPool> (*)(PendingResets*)> idToCompPoolType;
  static inline std::vector<std::string> idToName;
  static inline TypeIdHashTable typeToId{1};
};

}  // namespace Nuvak::Ecs
