#include "platform/sdk/local_store_review.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/sdk/sdk_callbacks.hpp"
#include "platform/sdk/sdk_journal.hpp"

namespace plat {

std::shared_ptr<ReviewOperation> LocalStoreReview::requestReviewFlow() {
  return completeLater("requestReviewFlow", requestError);
}

std::shared_ptr<ReviewOperation> LocalStoreReview::launchReviewFlow(const ReviewOperation& request) {
  // Launching with a request that failed or has not finished fails as well.
  const int error = !request.isDone() || request.error() != 0 ? -1 : launchError;
  return completeLater("launchReviewFlow", error);
}

namespace {

// Each frame start runs the callbacks posted before it, so posting again from
// one delays by one more frame.
void completeAfter(int frames, std::shared_ptr<ReviewOperation> operation, const char* call, int error) {
  SdkCallbacks::post([frames, operation = std::move(operation), call, error] {
    if (frames > 1) {
      completeAfter(frames - 1, operation, call, error);
      return;
    }
    operation->setError(error);
    operation->complete();
    SdkJournal::record("storeReview", std::string(call) + "Done", Json{{"error", error}});
  });
}

}  // namespace

std::shared_ptr<ReviewOperation> LocalStoreReview::completeLater(const char* call, int error) const {
  auto operation = std::make_shared<ReviewOperation>();
  SdkJournal::record("storeReview", call);
  completeAfter(std::max(frames, 1), operation, call, error);
  return operation;
}

}  // namespace plat
