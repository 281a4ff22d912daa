#pragma once
// Marks a group of renderers the creative panel may recolour. Setup records
// each renderer's shared material once; the panel's changes then go to each
// renderer's own copy of its material, made at the first change, and Revert
// puts the recorded shared materials back.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/math/color.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace TheGame::Scripts::Creative {

class MaterialChangerMono final : public plat::Script {
 public:
  MaterialChangerMono() = default;
  MaterialChangerMono(const MaterialChangerMono&) = default;

  /// Shown in the panel.
  std::string groupName;
  std::vector<plat::Ref<plat::Renderer>> renderers;
  /// The shared material of each renderer, as Setup found it.
  std::vector<std::shared_ptr<plat::Material>> originalMaterial;
  bool setup = false;

  /// Records the renderers' shared materials (once per component).
  void Setup();
  /// Gives every renderer its recorded shared material again.
  void Revert();
  /// Clears the main texture of every renderer's own material.
  void RemoveTexture();
  /// Sets the colour of every renderer's own material.
  void Apply(plat::Color color);

  template <class V>
  void fields(V& v) {
    v("groupName", groupName);
    v("renderers", renderers);
    v("originalMaterial", originalMaterial);
    v("setup", setup);
  }
};

}  // namespace TheGame::Scripts::Creative
