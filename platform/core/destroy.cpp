#include "platform/core/destroy.hpp"

#include "platform/core/detail/lifecycle.hpp"

namespace plat {

void destroy(Object* object, float delay) {
  if (object == nullptr || !object->alive()) return;
  detail::Lifecycle::requestDestroy(*object, delay);
}

void destroyImmediate(Object* object) {
  if (object == nullptr || !object->alive()) return;
  detail::Lifecycle::destroyNow(*object);
}

}  // namespace plat
