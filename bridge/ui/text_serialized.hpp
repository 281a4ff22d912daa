/*
 * Exposes three text references as authored fields and builds a TextComp from them.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/ui/text_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// A TextComp of the three authored targets, in that order.
class TextSerialized : public SerializedComponent<TextComp> {
 public:
  TextSerialized() = default;
  TextSerialized(const TextSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("text", text);
    v("meshText", meshText);
    v("meshUIText", meshUIText);
  }
  // Arguments go by position and the names differ on the two sides: text becomes yondraText,
  // meshText becomes worldMeshText and meshUIText becomes uiMeshText.
  std::any GetComponentData(Nuvak::Ecs::World&) override { return TextComp(text, meshText, meshUIText); }

  plat::Ref<plat::Text> text;
  plat::Ref<plat::WorldTextMesh> meshText;
  plat::Ref<plat::UiTextMesh> meshUIText;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
