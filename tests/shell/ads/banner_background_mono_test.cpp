/*
 * Follows a banner backdrop through its life: it takes sorting order 5, moves to the kept scene,
 * and destroys itself once advertisements are removed.
 */
#include "shell/ads/banner_background_mono.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene_registry.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ads/ad_service.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Services::Ads::BannerBackgroundMono;

using BannerBackgroundMonoTest = ShellTest;

TEST_F(BannerBackgroundMonoTest, StaysAcrossScenesUntilAdvertisementsAreRemoved) {
  plat::GameObject& backdrop = plat::GameObject::createWithTransform<plat::RectTransform>("BannerBackground");
  backdrop.addComponent<plat::Canvas>();
  backdrop.addComponent<BannerBackgroundMono>();
  // The handle turns false when the object is destroyed, whereas the plain reference must not be
  // used after that.
  const plat::Ref<plat::GameObject> handle = &backdrop;
  frames(1);
  EXPECT_EQ(backdrop.getComponent<plat::Canvas>()->sortingOrder(), 5);
  EXPECT_EQ(backdrop.scene(), plat::SceneRegistry::keptScene);
  frame(10.0f);
  EXPECT_TRUE(handle);

  Services::Ads::AdService::RemoveAds();
  frame(0.25f);
  // Together with the frame before, 0.55 s have passed since the removal.
  frame(0.3f);
  EXPECT_FALSE(handle) << "gone within half a second";
}

}  // namespace
}  // namespace TheGame::Scripts::test
