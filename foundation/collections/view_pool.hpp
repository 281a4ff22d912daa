#pragma once
// The shared core of MonoPool and GameObjectPool; use those. Views are handles
// to clones of one template, parented under one container. A view destroyed
// by someone else (a scene unload) is dropped from the free list instead of being
// handed out again, and releasing a free view again changes nothing.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/ref.hpp"

namespace NuvakLib::DataStructures::detail {

// View is GameObject or a component class.
template <class View>
class ViewPool {
 public:
  ViewPool(const View& prefab, plat::Transform& container) : prefab(&prefab), container(&container) {
    ReleaseView(GetView());
  }

  /// The last free view, or a new clone under the container; active.
  View& GetView() {
    View* view = nullptr;
    while (view == nullptr && !availableCubeViews.empty()) {
      view = availableCubeViews.back().get();
      availableCubeViews.pop_back();
    }
    if (view == nullptr) view = &Clone();
    unavailableCubeViews.emplace_back(view);
    ObjectOf(*view).setActive(true);
    return *view;
  }

  /// Inactive again, under the container with its local pose, and free.
  void ReleaseView(View& view) {
    plat::GameObject& object = ObjectOf(view);
    object.setActive(false);
    object.transform().setParent(&*container, false);
    const auto it =
        std::find(unavailableCubeViews.begin(), unavailableCubeViews.end(), plat::Ref<View>(view));
    if (it != unavailableCubeViews.end()) unavailableCubeViews.erase(it);
    // Released twice, a view would later be handed out twice.
    if (std::find(availableCubeViews.begin(), availableCubeViews.end(), plat::Ref<View>(view)) ==
        availableCubeViews.end())
      availableCubeViews.emplace_back(view);
  }

  /// Every view in use becomes inactive and free, in its order; none is re-parented.
  void ResetViews() {
    for (const plat::Ref<View>& view : unavailableCubeViews) {
      if (!view) continue;
      ObjectOf(*view).setActive(false);
      availableCubeViews.push_back(view);
    }
    unavailableCubeViews.clear();
  }

  const std::vector<plat::Ref<View>>& AvailableViews() const { return availableCubeViews; }
  const std::vector<plat::Ref<View>>& UnavailableViews() const { return unavailableCubeViews; }

 private:
  static plat::GameObject& ObjectOf(View& view) {
    if constexpr (std::is_same_v<View, plat::GameObject>)
      return view;
    else
      return view.gameObject();
  }

  View& Clone() { return plat::instantiate(*prefab, &*container); }

  plat::Ref<View> prefab;
  plat::Ref<plat::Transform> container;
  std::vector<plat::Ref<View>> availableCubeViews;
  std::vector<plat::Ref<View>> unavailableCubeViews;
};

}  // namespace NuvakLib::DataStructures::detail
