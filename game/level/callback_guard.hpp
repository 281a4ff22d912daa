#pragma once

#include <memory>
#include <utility>

namespace TheGame::Scripts {

/// Owned by a system whose callbacks may run after its level is gone (an
/// advertisement that closes later): a guarded callback runs only until the
/// owner releases the guard, which it does when its level unloads (OnDestroy).
class CallbackGuard {
 public:
  template <class F>
  auto Guard(F callback) const {
    return [alive = std::weak_ptr<const bool>(token_), callback = std::move(callback)](auto&&... args) {
      if (alive.lock()) callback(std::forward<decltype(args)>(args)...);
    };
  }
  void Release() { token_.reset(); }

 private:
  std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

}  // namespace TheGame::Scripts
