#pragma once
// A building made the way the game makes one: walls of box pieces shattered
// into fragments gathered under a root, the root set up as a demolition
// building (rigid root, connectivity, sounds) and kept as a deactivated
// template that is played by cloning.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/render/material.hpp"

namespace plat::test {

/// The layer named "Destructable" in these tests.
inline constexpr int destructableLayer = 8;

struct PieceBox {
  Vector3 centre;
  Vector3 size;
};

struct BuildingLayout {
  std::vector<std::vector<PieceBox>> walls;
  int perPiece = 30;
  int seed = 5;
  float shardOffset = 1.25f;
  /// Mass of each fragment (from density when 0).
  float weight = 1.0f;
  float expand = 0.0f;
};

/// Names the layer and sets the demolition switches and lists to their start.
void resetDemolition();

std::shared_ptr<Material> outerMaterial();
std::shared_ptr<Material> innerMaterial();

/// A unit cube primitive scaled to the size, as the scenes author wall pieces.
GameObject& makePiece(const std::string& name, Transform* parent, PieceBox box);
/// A static ground whose top is at y = 0.
GameObject& makeGround();
/// Fractures the walls and prepares the root as the game's building creator
/// does; returns the deactivated template.
GameObject& prepareBuilding(const BuildingLayout& layout);
/// A played copy of the template, active.
GameObject& playBuilding(const GameObject& templateRoot);

/// One wall of `count` pieces of 1 x 1.5 x 0.3 side by side along x, on y = 0.
BuildingLayout rowOfPieces(int count, int perPiece);
/// Three walls of 2, 4 and 4 pieces (0.3 thick, 3 high) around a 4.6 x 4.3
/// yard, open towards -z; the closed side faces +z. 30 fragments per piece.
BuildingLayout threeWalls(int seed);

}  // namespace plat::test
