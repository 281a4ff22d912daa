#include "platform/sdk/local_store_review.hpp"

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

std::shared_ptr<ReviewOperation> LocalStoreReview::completeLater(const char* call, int error) {
  auto operation = std::make_shared<ReviewOperation>();
  SdkJournal::record("storeReview", call);
  SdkCallbacks::post([operation, call, error] {
    operation->setError(error);
    operation->complete();
    SdkJournal::record("storeReview", std::string(call) + "Done", Json{{"error", error}});
  });
  return operation;
}

}  // namespace plat
