/*
 * Prepares the banner's backdrop once, then polls the player data from a coroutine and destroys
 * its own object when advertisements are removed.
 */
#include "shell/ads/banner_background_mono.hpp"

#include "base/log.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wait.hpp"
#include "platform/ui/canvas.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts::Services::Ads {

// The flag is tested before the first wait, so with advertisements already removed the object goes
// without any delay. A missing canvas is only logged; the object still persists and polls.
base::Enumerator BannerBackgroundMono::start() {
  if (plat::Canvas* canvas = getComponent<plat::Canvas>())
    canvas->setSortingOrder(SortingOrder);
  else
    base::Log::error("[BannerBackgroundMono] " + gameObject().name() + " has no canvas");
  plat::dontDestroyOnLoad(gameObject());
  const plat::WaitSeconds wait{CheckInterval};
  while (!PlayerData::AdsRemoved()) co_yield wait;
  plat::destroy(gameObject());
}

}  // namespace TheGame::Scripts::Services::Ads
