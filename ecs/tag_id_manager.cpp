/*
 * Copies the tag list of TypeManager into lookup tables on first use, with a tag's position in
 * that list as its id. Reading the list closes registration, so the tables cannot fall behind it.
 * Lookups by type_index go through the hash table, while the templated ones read the id static
 * that registration filled.
 */
#include "ecs/tag_id_manager.hpp"

#include <string>
#include "base/log.hpp"
#include "base/type_name.hpp"

namespace Nuvak::Ecs {

void TagIdManager::Init() {
  if (numberOfTags != -1) return;
  const auto& types = TypeManager::GetTagTypes();
  const int count = static_cast<int>(types.size());
  base::Log::info("Number of Tags:" + std::to_string(count));
  idToType.clear();
  idToName.clear();
  typeToId = TypeIdHashTable(4 * count);
  for (int i = 0; i < count; ++i) {
    idToType.push_back(types[static_cast<std::size_t>(i)].type);
    idToName.push_back(types[static_cast<std::size_t>(i)].name);
    typeToId.Add(types[static_cast<std::size_t>(i)].type, i);
  }
  // Set last, because it marks the tables as ready: if filling them throws, the next call clears
  // them and starts over.
  numberOfTags = count;
}

std::int32_t TagIdManager::GetTagId(std::type_index type) {
  Init();
  const std::int32_t id = typeToId.GetId(type);
  if (id < 0)
    throw EcsException(std::string("TagIdManager.GetTagId: ") + type.name() +
                       " is not a registered tag type");
  return id;
}

void TagIdManager::ThrowUnregistered(const std::type_info& type) {
  throw EcsException("TagIdManager.GetTagId: " + base::shortTypeName(type) + " is not a registered tag type");
}

void TagIdManager::CheckId(int id, const char* operation) {
  // Before Init the count is -1, so every id is refused.
  if (id < 0 || id >= numberOfTags)
    throw EcsException(std::string("TagIdManager.") + operation + ": tag id " + std::to_string(id) +
                       " is outside 0.." + std::to_string(numberOfTags - 1));
}

std::type_index TagIdManager::GetTagType(int id) {
  CheckId(id, "GetTagType");
  return idToType[static_cast<std::size_t>(id)];
}

const std::string& TagIdManager::GetTagName(int id) {
  CheckId(id, "GetTagName");
  return idToName[static_cast<std::size_t>(id)];
}

// The id statics of the tag types are put back by TypeManager::ResetForTests, not here.
void TagIdManager::ResetForTests() {
  numberOfTags = -1;
  idToType.clear();
  idToName.clear();
  typeToId = TypeIdHashTable(1);
}

}  // namespace Nuvak::Ecs
