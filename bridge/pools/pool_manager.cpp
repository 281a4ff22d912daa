/*
 * Keeps one pool per template instance id, created at the first request, each with its own
 * container object named after the template. Templates laid out by a RectTransform get a container
 * with a canvas, because UI elements need one above them to be drawn.
 */
#include "bridge/pools/pool_manager.hpp"

#include "foundation/extensions/transform_extensions.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

GameObjectEntityPool& PoolManager::GetPool(const plat::GameObject& prefab) {
  // Indexing inserts an empty pointer for an unseen id, and the reference lets the new pool be
  // stored in that same slot.
  std::shared_ptr<GameObjectEntityPool>& pool = poolMap[prefab.instanceId()];
  if (!pool) pool = CreatePool(prefab);
  return *pool;
}

std::shared_ptr<GameObjectEntityPool> PoolManager::CreatePool(const plat::GameObject& prefab) {
  const std::string name = "POOL - " + prefab.name();
  const bool ui = dynamic_cast<const plat::RectTransform*>(&prefab.transform()) != nullptr;
  plat::GameObject& container =
      ui ? plat::GameObject::createWithTransform<plat::RectTransform>(name) : plat::GameObject::create(name);
  if (ui) {
    container.addComponent<plat::Canvas>().setRenderMode(plat::RenderMode::ScreenSpaceOverlay);
    plat::CanvasScaler& scaler = container.addComponent<plat::CanvasScaler>();
    scaler.setUiScaleMode(plat::ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution({1920.0f, 1080.0f});
    // At 0.5, width and height count equally in the scale; a 1920 by 1080 screen gives a factor of
    // 1.
    scaler.setMatchWidthOrHeight(0.5f);
  }
  NuvakLib::TransformExtensions::NuvReset(container.transform());
  return std::make_shared<GameObjectEntityPool>(prefab, container.transform());
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
