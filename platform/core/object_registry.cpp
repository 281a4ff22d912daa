/*
 * Hands out the slots behind handles, taking the most recently freed one first. The generation
 * moves on at both add and remove, so handles to a previous occupant no longer match.
 */
#include "platform/core/object_registry.hpp"

#include "platform/core/object.hpp"
#include "platform/core/platform_error.hpp"

namespace plat {

std::uint32_t ObjectRegistry::slotOf(const Object& object) noexcept { return object.slot_; }

void ObjectRegistry::add(Object& object) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  Slot& s = slots_[slot];
  s.object = &object;
  // Generation 0 marks empty handles, so a live slot never holds it.
  if (++s.generation == 0) s.generation = 1;
  object.slot_ = slot;
  object.instanceId_ = nextInstanceId_++;
  ++liveCount_;
}

void ObjectRegistry::remove(Object& object) noexcept {
  // Slot 0 means already removed, so a removal before destruction and the destructor's own call
  // together free the slot once.
  if (object.slot_ == 0) return;
  Slot& s = slots_[object.slot_];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(object.slot_);
  object.slot_ = 0;
  --liveCount_;
}

void ObjectRegistry::resetForTests() {
  if (liveCount_ != 0) throw PlatformError("ObjectRegistry::resetForTests: objects are still alive");
  nextInstanceId_ = 1;
}

}  // namespace plat
