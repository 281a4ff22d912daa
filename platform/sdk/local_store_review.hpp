#pragma once
// The local stand-in of the review flow: each operation completes at the start
// of the `frames`-th frame after the call with the scripted error code; calls
// and completions are journaled as "storeReview".

#include "platform/sdk/store_review.hpp"

namespace plat {

class LocalStoreReview final : public StoreReview {
 public:
  /// Error codes the next operations end with (0: success).
  int requestError = 0;
  int launchError = 0;
  /// Frames each operation takes (below 1: 1).
  int frames = 1;

  std::shared_ptr<ReviewOperation> requestReviewFlow() override;
  std::shared_ptr<ReviewOperation> launchReviewFlow(const ReviewOperation& request) override;

 private:
  std::shared_ptr<ReviewOperation> completeLater(const char* call, int error) const;
};

}  // namespace plat
