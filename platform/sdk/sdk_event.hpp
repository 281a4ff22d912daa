#pragma once
// A notification of a vendor SDK: listeners subscribe and get a handle to
// unsubscribe with, so that an object which goes away can leave the list.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plat {

template <class... Args>
class SdkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
  };

  /// An empty listener is ignored (an empty handle is returned).
  Subscription subscribe(Listener listener) {
    if (!listener) return {};
    listeners_.push_back({nextId_, std::move(listener)});
    return {nextId_++};
  }
  void unsubscribe(Subscription subscription) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == subscription.id; });
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls the listeners in subscription order. One that subscribes during the
  /// call is called from the next one on; one that unsubscribes is not called.
  void invoke(Args... args) const {
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
      const auto found =
          std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
      if (found == listeners_.end()) continue;
      const Listener listener = found->listener;
      listener(args...);
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace plat
