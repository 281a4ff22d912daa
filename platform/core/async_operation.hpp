#pragma once
// A piece of work spread over frames (an asynchronous scene load): progress
// from 0 to 1 and done. Routines may yield a std::shared_ptr<AsyncOperation> to
// wait for it. The producer updates it; everyone else only reads.

namespace plat {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float progress() const { return progress_; }
  bool isDone() const { return done_; }

  // Producer side.
  void setProgress(float progress) { progress_ = progress; }
  /// Progress 1 and done.
  void complete() {
    progress_ = 1.0f;
    done_ = true;
  }

 private:
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace plat
