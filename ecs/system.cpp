/*
 * Routes a system's event calls to the EventManager of its manager, and throws, naming the
 * operation, while none is set.
 */
#include "ecs/system.hpp"

#include <string>

#include "ecs/system_manager.hpp"

namespace Nuvak::Ecs {

EventManager& System::Events(const char* operation) {
  if (manager == nullptr)
    throw EcsException(std::string("System.") + operation +
                       ": the system is not registered with a system manager");
  return manager->eventManager;
}

}  // namespace Nuvak::Ecs
