#pragma once
// A cluster of fragments split off a building, as the game reads it: the
// fragments still joined in it. A listed cluster loses the fragments that break
// away from it, so its size is always the number it still holds.

#include <vector>

#include "platform/core/ref.hpp"

namespace plat {

class DemolitionRigid;

struct Cluster {
  std::vector<Ref<DemolitionRigid>> shards;
};

}  // namespace plat
