/*
 * Starts the popup with an empty bar and a raised canvas, skipping either when unlinked.
 */
#include "shell/levels/loading_mono.hpp"

namespace TheGame::Scripts {

void LoadingMono::SetFill(float amount) {
  if (bar) bar->setFillAmount(amount);
}

void LoadingMono::awake() {
  SetFill(0.0f);
  if (canvas) canvas->setSortingOrder(SortingOrder);
}

}  // namespace TheGame::Scripts
