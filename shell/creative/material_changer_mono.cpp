/*
 * Swaps materials on a group of renderers and back, pairing renderers and originalMaterial by
 * index.
 */
#include "shell/creative/material_changer_mono.hpp"

#include <algorithm>

namespace TheGame::Scripts::Creative {

void MaterialChangerMono::Setup() {
  if (setup) return;
  setup = true;
  originalMaterial.clear();
  // A missing renderer still gets a null entry, or the later indices would shift and Revert would
  // mix up materials.
  for (const plat::Ref<plat::Renderer>& renderer : renderers)
    originalMaterial.push_back(renderer ? renderer->sharedMaterial() : nullptr);
}

void MaterialChangerMono::Revert() {
  // Before Setup the record is empty, so the shorter length makes this do nothing.
  for (std::size_t i = 0; i < std::min(renderers.size(), originalMaterial.size()); ++i)
    if (renderers[i]) renderers[i]->setSharedMaterial(originalMaterial[i]);
}

void MaterialChangerMono::RemoveTexture() {
  for (const plat::Ref<plat::Renderer>& renderer : renderers)
    if (renderer) renderer->material()->setMainTexture(nullptr);
}

void MaterialChangerMono::Apply(plat::Color color) {
  for (const plat::Ref<plat::Renderer>& renderer : renderers)
    if (renderer) renderer->material()->setColor(color);
}

}  // namespace TheGame::Scripts::Creative
