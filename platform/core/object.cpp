/*
 * Ties an object's lifetime to its registry slot: both constructors register it, and the
 * destructor gives back whatever slot it still holds.
 */
#include "platform/core/object.hpp"

#include "platform/core/object_registry.hpp"

namespace plat {

Object::Object() { ObjectRegistry::add(*this); }

Object::Object(const Object& other) : hideFlags_(other.hideFlags_) { ObjectRegistry::add(*this); }

Object::~Object() { ObjectRegistry::remove(*this); }

std::string Object::toString() const {
  std::string text = name();
  text += " (";
  text += typeName();
  text += ')';
  return text;
}

}  // namespace plat
