/*
 * Each count is taken from its id manager on the first request and kept, so ids registered
 * afterwards do not widen new sets until ResetForTests.
 */
#include "ecs/detail/bit_set_factory.hpp"

#include "ecs/component_id_manager.hpp"
#include "ecs/tag_id_manager.hpp"

namespace Nuvak::Ecs {

int BitSetFactory::ComponentNumberOfSets() {
  if (componentNumberOfSets == -1) componentNumberOfSets = WordsFor(ComponentIdManager::NumberOfComponents());
  return componentNumberOfSets;
}

int BitSetFactory::TagNumberOfSets() {
  if (tagNumberOfSets == -1) tagNumberOfSets = WordsFor(TagIdManager::NumberOfTags());
  return tagNumberOfSets;
}

}  // namespace Nuvak::Ecs
