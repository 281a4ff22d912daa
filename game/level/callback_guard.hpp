#pragma once

#include <memory>
#include <utility>

namespace TheGame::Scripts {

/// Owned by a system whose callbacks may run after its level is gone (an
/// advertisement that closes later): a guarded callback runs only while the
/// guard, and with it the level, lives.
class CallbackGuard {
 public:
  template <class F>
  auto Guard(F callback) const {
    return [alive = std::weak_ptr<const bool>(token_), callback = std::move(callback)](auto&&... args) {
      if (alive.lock()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

}  // namespace TheGame::Scripts
