#include "ecs/bit_set_factory.hpp"

#include "ecs/component_id_manager.hpp"
#include "ecs/tag_id_manager.hpp"
#include "ecs/type_manager.hpp"

namespace Nuvak::Ecs {

void TypeManager::ResetForTests() {
  for (std::int32_t* id : resetIds) *id = -1;
  resetIds.clear();
  components.clear();
  tags.clear();
  initialised = false;
  ComponentIdManager::ResetForTests();
  TagIdManager::ResetForTests();
  BitSetFactory::ResetForTests();
}

}  // namespace Nuvak::Ecs
