#pragma once
// The fake advertisement popups shown in place of real advertisements: object
// templates among the resources ("FakeBannerAdPopup", "FakeInterAdPopup",
// "FakeRewardAdPopup"), each a canvas with its buttons.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"

namespace plat {

class FakeAdPopup {
 public:
  static constexpr int sortingOrder = 100;

  /// A copy of the template, its canvas at sorting order 100 and kept across
  /// scene loads; the i-th action runs when its i-th button (in hierarchy order)
  /// is clicked. Null when there is no template, or it has no canvas or fewer
  /// buttons than actions: that is logged once per resources path for the run,
  /// so that runs without the assets stay quiet.
  static Ref<GameObject> open(const GameObject* original, std::string_view path,
                              std::vector<std::function<void()>> actions = {});
  /// The same with the template at the resources path.
  static Ref<GameObject> open(std::string_view path, std::vector<std::function<void()>> actions = {});

  /// Forgets which paths were reported.
  static void resetForTests() { reported_.clear(); }

 private:
  static Ref<GameObject> fail(std::string_view path, const std::string& problem);
  static inline std::set<std::string, std::less<>> reported_;
};

}  // namespace plat
