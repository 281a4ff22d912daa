/*
 * Passes the turn on when the active shooter's ropeIx has reached its number of ropes, by at most
 * one shooter per frame.
 */
#include "game/shooter/shooter_selection_system.hpp"

#include <cstddef>

#include "ecs/world.hpp"
#include "game/camera/camera_permit_tag.hpp"
#include "game/shooter/shooter_comp.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;

void ShooterSelectionSystem::Update() {
  controllerFilter.ForEach([](Nuvak::Ecs::Entity controller, ControllerComp& c) {
    // The last shooter (or a level without shooters) keeps the turn.
    const std::size_t next = static_cast<std::size_t>(c.shooterIx) + 1;
    // With 2 shooters and index 1, next is 2 and the turn stays. An index of -1 would wrap to next
    // = 0, hence its own test.
    if (c.shooterIx < 0 || next >= c.shooters.size()) return;

    c.activeShooter = c.shooters[static_cast<std::size_t>(c.shooterIx)];
    const ShooterComp& sc = c.activeShooter.GetComponent<ShooterComp>();
    // A shooter with no hooks passes at once, since 0 equals 0.
    if (static_cast<std::size_t>(sc.ropeIx) != sc.ropes.size()) return;

    c.oldShooter = c.activeShooter;
    c.shooterIx += 1;
    c.activeShooter = c.shooters[next];
    controller.AddTag<CameraPermitTag>();
  });
}

}  // namespace TheGame::Scripts
