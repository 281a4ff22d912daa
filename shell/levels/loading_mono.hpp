#pragma once
// The loading popup's script: a bar whose fill shows the progress of a level
// load, on a canvas drawn above the game.

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace TheGame::Scripts {

class LoadingMono final : public plat::Script {
 public:
  static constexpr int SortingOrder = 10;

  LoadingMono() = default;
  LoadingMono(const LoadingMono&) = default;

  plat::Ref<plat::Image> bar;
  plat::Ref<plat::Canvas> canvas;

  /// The bar's fill, when the bar exists.
  void SetFill(float amount);

  template <class V>
  void fields(V& v) {
    v("bar", bar);
    v("canvas", canvas);
  }

 protected:
  /// Empty bar, canvas above the game.
  void awake() override;
};

}  // namespace TheGame::Scripts
