#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "game/ui/level_no_text_tag.hpp"

namespace TheGame::Scripts {

/// Marks a text (beside its TextSerialized) that shows the level number.
class LevelNoSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<LevelNoTextTag> {
 public:
  LevelNoSerialized() = default;
  LevelNoSerialized(const LevelNoSerialized&) = default;
};

}  // namespace TheGame::Scripts
