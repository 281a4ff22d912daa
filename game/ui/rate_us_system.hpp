#pragma once
// The store-review prompt (state Game). At wake, on the level that remote
// configuration names ("rate_us_level", default 2), it starts the review
// routine; on any other level the system switches itself off. The routine is
// stepped only in Game, so the request goes out when play begins: it requests
// the review flow, and when that succeeds launches it; a failed request ends
// it silently, a failed launch logs its error code. The prompt is offered at
// every start of that level; whether the store shows it is the store's choice.

#include <memory>

#include "base/enumerator.hpp"
#include "ecs/system.hpp"
#include "platform/sdk/store_review.hpp"

namespace TheGame::Scripts::Other {

class RateUsSystem : public Nuvak::Ecs::System {
 public:
  /// The store's in-app review flow; set at wake on the review level.
  plat::StoreReview* reviewManager = nullptr;

  void Awake() override;

 private:
  base::Enumerator Review();
};

}  // namespace TheGame::Scripts::Other
