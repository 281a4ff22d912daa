/*
 * Turns away null and already destroyed objects, then queues a timed request in Lifecycle or has
 * it destroy the object at once.
 */
#include "platform/core/destroy.hpp"

#include "base/log.hpp"
#include "platform/core/detail/lifecycle.hpp"

namespace plat {

void destroy(Object* object, float delay) {
  if (object == nullptr || !object->alive()) return;
  // Refused before queueing, so no request is ever stored for a Transform; destroyImmediate leaves
  // this check to destroyNow.
  if (auto* t = dynamic_cast<Transform*>(object)) {
    base::Log::error("destroy: the Transform of " + t->gameObject().toString() +
                     " cannot be destroyed; destroy the object instead");
    return;
  }
  detail::Lifecycle::requestDestroy(*object, delay);
}

void destroyImmediate(Object* object) {
  if (object == nullptr || !object->alive()) return;
  detail::Lifecycle::destroyNow(*object);
}

}  // namespace plat
