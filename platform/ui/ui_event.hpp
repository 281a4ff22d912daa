#pragma once
// The listener list of a UI event (a button's click, an input field's submit).

#include <functional>
#include <utility>
#include <vector>

namespace plat {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// An empty listener is ignored.
  void addListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void removeAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls the listeners in the order they were added. Listeners added or removed
  /// by a listener take effect from the next invoke.
  void invoke(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace plat
