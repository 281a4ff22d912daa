/*
 * Moves persons away from the building once destruction has passed the threshold. The direction
 * was fixed when the person was authored; each frame only advances the position and eases the
 * rotation towards it.
 */
#include "game/capture/cpi_run_person_system.hpp"

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/d_time.hpp"
#include "ecs/world.hpp"
#include "foundation/math/float_math.hpp"
#include "game/controller/controller_comp.hpp"
#include "platform/math/quaternion.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::DTime;
using Nuvak::Ecs::Entity;

void CpiRunPersonSystem::Update() {
  runFilter.ForEach([](Entity person, RunPersonComp& p) {
    // The missing controller was logged when the person was set up.
    if (!p.controller.IsAlive()) return;
    // A percentage of exactly 1 does not start the run.
    if (p.controller.GetComponent<Controller::Components::ControllerComp>().destructionPercentage <=
        RunStartPercentage)
      return;
    // isRun limits the animator call to the first running frame; a person without an animator
    // still moves.
    if (!p.isRun) {
      if (p.animator) p.animator->setBool(AnimationConstants::Person_Run_Bool(), true);
      p.isRun = true;
    }
    plat::Transform& transform = Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetTransform(person);
    // Movement follows moveDir, not the current facing, so a person still turning already runs the
    // right way. Speed 3 over 0.02 seconds moves it 0.06.
    transform.setPosition(transform.position() + p.moveDir * p.speed * DTime::deltaTime);
    const plat::Quaternion look = plat::Quaternion::lookRotation(p.moveDir, plat::Vector3::up());
    transform.setRotation(
        plat::Quaternion::slerp(transform.rotation(), look,
                                Nuvak::NuvakLib::Math::FloatMath::LerpT(DTime::deltaTime, TurnSharpness)));
  });
}

}  // namespace TheGame::Scripts::cpiScripts
