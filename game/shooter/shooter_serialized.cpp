/*
 * Copies the authored gun points, timing and effect into the component and resolves the model
 * objects to entities, all before the base class produces the component data.
 */
#include "game/shooter/shooter_serialized.hpp"

namespace TheGame::Scripts {

namespace {
// A model left unset becomes the null entity instead of being dereferenced.
Nuvak::Ecs::Entity EntityOf(const plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>& model) {
  return model ? model->entity : Nuvak::Ecs::Entity::Null;
}
}  // namespace

std::any ShooterSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.ropeEndTransform = ropeEndTransform;
  component.ropeSecondTrans = ropeSecondPos;
  component.ropeThirdTrans = ropeThirdPos;
  component.ropeFourthTrans = ropeFourthPos;
  component.ropeReloadDuration = ropeReloadDuration;
  component.characterModel = EntityOf(character);
  component.gunModel = EntityOf(gun);
  component.vfx = vfx;
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts
