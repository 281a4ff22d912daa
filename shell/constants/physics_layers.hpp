#pragma once
// The physics layer names the game and its assets share, with their indices in
// the project settings (-1 for a name the project does not define). The
// indices are looked up once, at the class's first use, in field order; the
// project settings must be loaded by then.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class PhysicsLayers {
 public:
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view TransparentFX = "TransparentFX";
  static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Water = "Water";
  static constexpr std::string_view UI = "UI";
  static constexpr std::string_view PlayerListener = "PlayerListener";
  static constexpr std::string_view Destructable = "Destructable";
  static constexpr std::string_view DestructableListener = "DestructableListener";
  static constexpr std::string_view Ground = "Ground";
  static constexpr std::string_view TutorialPoint = "TutorialPoint";

  static int DefaultLayer() { return Index(0); }
  static int TransparentFXLayer() { return Index(1); }
  static int IgnoreRaycastLayer() { return Index(2); }
  static int PlayerLayer() { return Index(3); }
  static int WaterLayer() { return Index(4); }
  static int UILayer() { return Index(5); }
  static int PlayerListenerLayer() { return Index(6); }
  static int DestructableLayer() { return Index(7); }
  static int DestructableListenerLayer() { return Index(8); }
  static int GroundLayer() { return Index(9); }
  static int TutorialPointLayer() { return Index(10); }

  /// The layer names in field order.
  static constexpr std::array<std::string_view, 11> Names = {
      Default,        TransparentFX, IgnoreRaycast,        Player, Water,        UI,
      PlayerListener, Destructable,  DestructableListener, Ground, TutorialPoint};

  /// Forgets the indices, so that the next use reads the project settings again.
  static void ResetForTests() { indices.reset(); }

 private:
  static int Index(std::size_t field);
  static inline std::optional<std::array<int, Names.size()>> indices;
};
