/*
 * Numbers the registered component types by their position in TypeManager's list and answers
 * lookups in both directions. The tables are filled by Init, which the lookups here call
 * themselves, so callers need no set-up step.
 */
#include "ecs/component_id_manager.hpp"

#include <string>
#include "base/log.hpp"
#include "base/type_name.hpp"

namespace Nuvak::Ecs {

void ComponentIdManager::Init() {
  // -1 means not yet numbered; 0 is a valid count and is not computed again.
  if (numberOfComponents != -1) return;
  const auto& types = TypeManager::GetComponentTypes();
  const int count = static_cast<int>(types.size());
  base::Log::info("Number of Components:" + std::to_string(count));
  idToType.clear();
  idToCompPoolType.clear();
  idToName.clear();
  // Four slots per type keep the table at most a quarter full.
  typeToId = TypeIdHashTable(4 * count);
  // The three lists grow in step, so index i in each belongs to the type with id i.
  for (int i = 0; i < count; ++i) {
    idToType.push_back(types[static_cast<std::size_t>(i)].type);
    idToCompPoolType.push_back(types[static_cast<std::size_t>(i)].createPool);
    idToName.push_back(types[static_cast<std::size_t>(i)].name);
    typeToId.Add(types[static_cast<std::size_t>(i)].type, i);
  }
  // Set last, so an exception during filling leaves the state uninitialised and the next call
  // starts over from cleared lists.
  numberOfComponents = count;
}

std::int32_t ComponentIdManager::GetComponentId(std::type_index type) {
  Init();
  const std::int32_t id = typeToId.GetId(type);
  if (id < 0)
    throw EcsException(std::string("ComponentIdManager.GetComponentId: ") + type.name() +
                       " is not a registered component type");
  return id;
}

void ComponentIdManager::ThrowUnregistered(const std::type_info& type) {
  throw EcsException("ComponentIdManager.GetComponentId: " + base::shortTypeName(type) +
                     " is not a registered component type");
}

// Runs Init before comparing, since the count would otherwise still be -1 and reject valid ids.
// With 3 types, ids 0 to 2 pass.
void ComponentIdManager::CheckId(int id, const char* operation) {
  Init();
  if (id < 0 || id >= numberOfComponents)
    throw EcsException(std::string("ComponentIdManager.") + operation + ": component id " +
                       std::to_string(id) + " is outside 0.." + std::to_string(numberOfComponents - 1));
}

std::type_index ComponentIdManager::GetComponentType(int id) {
  CheckId(id, "GetComponentType");
  return idToType[static_cast<std::size_t>(id)];
}

// Returns a function pointer: calling the result with a PendingResets* creates the pool.
std::unique_ptr<IComponentPool> (*ComponentIdManager::GetComponentPoolType(int id))(PendingResets*) {
  CheckId(id, "GetComponentPoolType");
  return idToCompPoolType[static_cast<std::size_t>(id)];
}

const std::string& ComponentIdManager::GetComponentName(int id) {
  CheckId(id, "GetComponentName");
  return idToName[static_cast<std::size_t>(id)];
}

// Restoring -1 makes the next lookup number the types again.
void ComponentIdManager::ResetForTests() {
  numberOfComponents = -1;
  idToType.clear();
  idToCompPoolType.clear();
  idToName.clear();
  typeToId = TypeIdHashTable(1);
}

}  // namespace Nuvak::Ecs
