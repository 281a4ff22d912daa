/*
 * Forwards the static 2D physics calls to the one Physics2DScene, adding a mode check before a
 * scripted step.
 */
#include "platform/physics2d/physics2d.hpp"

#include "base/log.hpp"
#include "platform/physics2d/physics2d_scene.hpp"

namespace plat {

SimulationMode2D Physics2D::simulationMode() { return Physics2DScene::instance().mode(); }
void Physics2D::setSimulationMode(SimulationMode2D mode) { Physics2DScene::instance().setMode(mode); }

bool Physics2D::simulate(float dt) {
  Physics2DScene& scene = Physics2DScene::instance();
  // In FixedUpdate mode the scene's own hook does the stepping, so a step from here as well would
  // advance time twice.
  if (scene.mode() != SimulationMode2D::Script) {
    base::Log::error("Physics2D.simulate: the simulation mode is not Script");
    return false;
  }
  scene.step(dt);
  return true;
}

Vector2 Physics2D::gravity() { return Physics2DScene::instance().gravity(); }
void Physics2D::setGravity(Vector2 gravity) { Physics2DScene::instance().setGravity(gravity); }

}  // namespace plat
