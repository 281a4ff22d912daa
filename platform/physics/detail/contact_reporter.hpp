#pragma once
// Trigger and collision enter/exit calls, found by comparing the collider pairs
// that touch after a step with those that touched after the previous one.
//
// A pair touches when one of its contact points is within touchDistance
// (triggers: overlapping). Calls go, for each pair in the order of the
// colliders' registration, first to the side registered earlier, then to the
// other; exits of a step come before its enters. Each side's calls reach the
// enabled scripts on the collider's object and, when different, on its body's
// object. A collider that leaves (disabled, destroyed) ends its pairs without
// exit calls; an object destroyed during the calls receives no more of them.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/core/ref.hpp"

namespace plat {
class Collider;
class Collision;
}  // namespace plat

namespace plat::detail {

struct ColliderRecord;

class ContactReporter {
 public:
  /// Contact distance at which two solid colliders count as touching.
  static constexpr float touchDistance = 0.01f;

  /// After a step: compares the touching pairs with the last ones and makes the calls.
  void report(btCollisionDispatcher& dispatcher);
  /// Forgets the pairs of a collider that leaves.
  void forget(const ColliderRecord& collider);
  void clear() { previous_.clear(); }

 private:
  struct Pair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool trigger = false;
    Ref<Collider> a;
    Ref<Collider> b;
    // Their records, to be read only while a and b are alive.
    const ColliderRecord* recordA = nullptr;
    const ColliderRecord* recordB = nullptr;
    friend bool operator<(const Pair& x, const Pair& y) {
      if (x.first != y.first) return x.first < y.first;
      if (x.second != y.second) return x.second < y.second;
      return x.trigger < y.trigger;
    }
    friend bool operator==(const Pair& x, const Pair& y) {
      return x.first == y.first && x.second == y.second && x.trigger == y.trigger;
    }
  };
  struct Touch {
    Pair pair;
    const btPersistentManifold* manifold;
    // The manifold's body 0 is pair.b.
    bool swapped;
  };

  void gather(btCollisionDispatcher& dispatcher);
  Collision collisionFor(const ColliderRecord& self, const ColliderRecord& other, bool selfIsA,
                         std::size_t touchBegin, std::size_t touchEnd) const;
  void deliverTrigger(Collider& self, Collider& other, bool enter);
  void deliverCollision(Collider& self, const Collision& collision, bool enter);

  std::vector<Pair> previous_;
  std::vector<Touch> touches_;
  std::vector<Pair> current_;
};

}  // namespace plat::detail
