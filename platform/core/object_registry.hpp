#pragma once
// The table behind Ref<T>: one slot per live object with a generation that
// changes when the object dies, so a handle to a dead object never matches
// the slot's next occupant.

#include <cstdint>
#include <vector>

namespace plat {

class Object;

class ObjectRegistry {
 public:
  /// The live object in the slot when the generation matches, else null.
  static Object* lookup(std::uint32_t slot, std::uint32_t generation) noexcept {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  static std::uint32_t slotOf(const Object& object) noexcept;
  static std::uint32_t generationOf(std::uint32_t slot) noexcept { return slots_[slot].generation; }
  static int liveCount() noexcept { return liveCount_; }

  /// Gives the object a slot and a new instance id (called by Object's constructors).
  static void add(Object& object);
  /// Frees the object's slot: every handle to it tests false from now on.
  static void remove(Object& object) noexcept;

  /// Restarts instance ids; only with no live object (tests).
  static void resetForTests();

 private:
  struct Slot {
    Object* object;
    std::uint32_t generation;
  };
  // Slot 0 is never used, so a zero handle is null.
  static inline std::vector<Slot> slots_ = std::vector<Slot>(1);
  static inline std::vector<std::uint32_t> free_;
  static inline int nextInstanceId_ = 1;
  static inline int liveCount_ = 0;
};

}  // namespace plat
