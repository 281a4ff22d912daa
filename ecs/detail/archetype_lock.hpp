#pragma once
// Holds the archetypes of one or two queries for a walk: raises the world's
// lock counter once, marks each archetype locked and keeps the row counts the
// walk visits. Unlock() (or the destructor, when a callback threw) releases
// exactly the archetypes it marked and the counter, which applies the queued
// changes when no other walk is running.
//
// Each walk keeps its own snapshot, so walks may nest and a query may hold any
// number of archetypes; the first 128 counts need no allocation.

#include <array>
#include <vector>

#include "ecs/detail/query.hpp"

namespace Nuvak::Ecs {

class World;

class ArchetypeLock {
 public:
  /// query2 may be null (a single-filter walk).
  ArchetypeLock(World& world, const Query& query1, const Query* query2);
  ArchetypeLock(const ArchetypeLock&) = delete;
  ArchetypeLock& operator=(const ArchetypeLock&) = delete;
  ~ArchetypeLock();

  /// The number of archetypes of query i (0 or 1) at lock time.
  int NumberOfArchetypes(int i) const { return snapshots_[i].numberOfArchetypes; }
  /// The row count of archetype a of query i at lock time.
  int NumberOfEntities(int i, int a) const { return snapshots_[i].Count(a); }

  void Unlock();

 private:
  struct Snapshot {
    static constexpr int InlineCounts = 128;
    const Query* query = nullptr;
    int numberOfArchetypes = 0;
    std::array<int, InlineCounts> counts;
    std::vector<int> moreCounts;

    void Take(const Query& q);
    void Release();
    int Count(int a) const { return a < InlineCounts ? counts[a] : moreCounts[a - InlineCounts]; }
  };

  World* world_;
  Snapshot snapshots_[2];
  bool locked_ = true;
};

}  // namespace Nuvak::Ecs
