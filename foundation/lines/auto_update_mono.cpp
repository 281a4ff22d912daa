/*
 * Looks up the renderer in awake, replacing any preset reference; update tolerates an empty one.
 */
#include "foundation/lines/auto_update_mono.hpp"

namespace Nuvak::LineRenderer3D {

void AutoUpdateMono::awake() { lineRenderer = getComponent<LineRenderer3D>(); }

void AutoUpdateMono::update() {
  if (lineRenderer) lineRenderer->UpdateMesh();
}

}  // namespace Nuvak::LineRenderer3D
