/*
 * Empties and reopens the registry, setting each id static back to -1 so that its type can
 * register again.
 */
#include "ecs/type_manager.hpp"

namespace Nuvak::Ecs {

void TypeManager::ResetForTests() {
  for (std::int32_t* id : resetIds) *id = -1;
  resetIds.clear();
  components.clear();
  tags.clear();
  initialised = false;
}

}  // namespace Nuvak::Ecs
