/*
 * Offers the store review on one configured level. Awake decides whether this is that level and
 * starts the coroutine, which polls two store operations in turn, yielding between checks so the
 * game keeps running.
 */
#include "game/ui/rate_us_system.hpp"

#include <string>

#include "base/log.hpp"
#include "platform/sdk/sdk.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/remote/remote_config_wrapper.hpp"

namespace TheGame::Scripts::Other {

void RateUsSystem::Awake() {
  if (CustomSceneManager::currentLevel != GrennixHelper::RemoteConfigWrapper::RateUsLevel()) {
    active = false;
    return;
  }
  base::Log::info("[RateUsSystem] Show rate us");
  // Set before the coroutine starts, because Review dereferences it.
  reviewManager = &plat::Sdk::storeReview();
  StartCoroutine(Review());
}

base::Enumerator RateUsSystem::Review() {
  base::Log::info("[Android InApp Review] Show");
  const std::shared_ptr<plat::ReviewOperation> request = reviewManager->requestReviewFlow();
  while (!request->isDone()) co_yield nullptr;
  if (request->error() != 0) co_return;
  // The launch needs the finished request, so it can only follow a request that ended with error
  // 0.
  const std::shared_ptr<plat::ReviewOperation> launch = reviewManager->launchReviewFlow(*request);
  while (!launch->isDone()) co_yield nullptr;
  if (launch->error() != 0)
    base::Log::error("[Android InApp Review] " + std::to_string(launch->error()));
  else
    base::Log::info("Show Review");
}

}  // namespace TheGame::Scripts::Other
