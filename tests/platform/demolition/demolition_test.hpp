/*
 * Gives each demolition test a clean start and short names for the shared building helpers. A test
 * usually describes a layout, prepares a template from it, plays a clone and then steps frames,
 * since a clone is initialized only once a frame has run.
 */
#pragma once
// The fixture of the demolition component tests: a fresh engine and physics
// scene stepped by the frame loop, and the building helpers.

#include <memory>
#include <string>
#include <vector>

#include "demolition_building.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat::test {

// Holds no state of its own; the helpers are static and pass straight on to the shared functions.
class DemolitionTest : public testkit::EngineTest {
 protected:
  static constexpr int destructable = destructableLayer;

  void SetUp() override {
    EngineTest::SetUp();
    // The playing switch and the list of playing sources are static and outlive a test, so what
    // one test leaves there must not reach the next.
    resetDemolition();
  }

  static GameObject& piece(const std::string& name, Transform* parent, PieceBox box) {
    return makePiece(name, parent, box);
  }
  static GameObject& ground() { return makeGround(); }
  static GameObject& play(const GameObject& templateRoot) { return playBuilding(templateRoot); }
  static BuildingLayout row(int count, int perPiece) { return rowOfPieces(count, perPiece); }
};

}  // namespace plat::test
