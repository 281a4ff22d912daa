#pragma once
// The backdrop behind the banner: a canvas kept across scene loads until
// advertisements are removed (checked every half second).

#include "base/enumerator.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts::Services::Ads {

class BannerBackgroundMono final : public plat::Script {
 public:
  static constexpr int SortingOrder = 5;
  static constexpr float CheckInterval = 0.5f;

  BannerBackgroundMono() = default;
  BannerBackgroundMono(const BannerBackgroundMono& other) : plat::Script(other) {}

 protected:
  base::Enumerator start() override;
};

}  // namespace TheGame::Scripts::Services::Ads
