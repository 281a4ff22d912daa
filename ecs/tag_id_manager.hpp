#pragma once
// Dense tag ids, a numbering of their own beside the component ids.

#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "ecs/detail/type_id_hash_table.hpp"
#include "ecs/type_manager.hpp"

namespace Nuvak::Ecs {

class TagIdManager {
 public:
  /// Numbers the registered tag types and logs their count (once).
  static void Init();
  static int NumberOfTags() {
    Init();
    return numberOfTags;
  }

  template <class T>
  static std::int32_t GetTagId() {
    if (numberOfTags < 0) [[unlikely]]
      Init();
    const std::int32_t id = Detail::TagIdOf<T>::value;
    if (id < 0) [[unlikely]]
      ThrowUnregistered(typeid(T));
    return id;
  }
  /// GetTagId for callers that run while a world exists (which initialised the registry).
  template <class T>
  static std::int32_t GetTagIdInitialised() {
    const std::int32_t id = Detail::TagIdOf<T>::value;
    if (id < 0) [[unlikely]]
      ThrowUnregistered(typeid(T));
    return id;
  }
  static std::int32_t GetTagId(std::type_index type);
  static std::type_index GetTagType(int id);
  static const std::string& GetTagName(int id);
  template <class Ids>
  static std::string GetTagNames(const Ids& ids) {
    std::string text;
    for (int id : ids) text += GetTagName(id) + ",";
    return text;
  }

  static void ResetForTests();

 private:
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowUnregistered(const std::type_info& type);
  static void CheckId(int id, const char* operation);

  static inline std::int32_t numberOfTags = -1;
  static inline std::vector<std::type_index> idToType;
  static inline std::vector<std::string> idToName;
  static inline TypeIdHashTable typeToId{1};
};

}  // namespace Nuvak::Ecs
