#pragma once
// The store's in-app review flow: a request, then a launch with the request's
// result, each an asynchronous operation that ends with an error code (0: none).

#include <memory>

#include "platform/core/async_operation.hpp"

namespace plat {

class ReviewOperation : public AsyncOperation {
 public:
  int error() const { return error_; }
  void setError(int error) { error_ = error; }

 private:
  int error_ = 0;
};

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual std::shared_ptr<ReviewOperation> requestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> launchReviewFlow(const ReviewOperation& request) = 0;
};

}  // namespace plat
