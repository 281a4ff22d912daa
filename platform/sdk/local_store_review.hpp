#pragma once
// The local stand-in of the review flow: each operation completes at the next
// frame start with the scripted error code; both are journaled as "storeReview".

#include "platform/sdk/store_review.hpp"

namespace plat {

class LocalStoreReview final : public StoreReview {
 public:
  /// Error codes the next operations end with (0: success).
  int requestError = 0;
  int launchError = 0;

  std::shared_ptr<ReviewOperation> requestReviewFlow() override;
  std::shared_ptr<ReviewOperation> launchReviewFlow(const ReviewOperation& request) override;

 private:
  static std::shared_ptr<ReviewOperation> completeLater(const char* call, int error);
};

}  // namespace plat
