#pragma once
// Scene nodes of the persons of a level, for tests: a person object "Person"
// (id "person") with its legs 0.2 to either side 0.2 above its feet and an
// animator of the controller "Person", and its inactive ragdoll "Ragdoll".

#include <string_view>
#include <vector>

#include "platform/io/json.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts::test {

struct PersonParts {
  /// Runs from the building ("#building") at speed 2 (without the building when unset).
  bool runs = false;
  bool fromBuilding = true;
  /// Turns into its ragdoll when a leg loses the ground (checked 0.5 down).
  bool fallsOffGround = false;
  /// Turns into its ragdoll when something collides with it (a kinematic box).
  bool hitByCollision = false;
};

/// The person's node and its ragdoll's.
std::vector<plat::Json> Person(plat::Vector3 at, const PersonParts& parts);

/// The animator controller "Person" with its bool "PersonRun".
constexpr std::string_view PersonController = R"({
  "parameters": [{"name": "PersonRun", "type": "Bool", "default": false}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})";

}  // namespace TheGame::Scripts::test
