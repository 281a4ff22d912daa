#pragma once
// The level's building, on its root object. At level set-up CreateBuilding
// fractures the walls below the root into fragments, prepares the root as a
// demolition building and keeps it, deactivated and across scene loads, as the
// template of that level scene; what is played is always a clone. A replay of
// the same scene (same name) clones the template again and destroys the
// scene's own, unfractured building; another scene replaces the template.
//
// Nothing is caught here: a failure of the package or of the scene data (no
// LevelSettingsMono) throws, and the level set-up skips the level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/building/connected_wall.hpp"
#include "game/building/wall_data_mono.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/core/transform.hpp"
#include "platform/demolition/brick_settings.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/frag_type.hpp"

namespace TheGame::Scripts::DesignerScripts {

class BuildingCreatorMono : public plat::Script {
 public:
  BuildingCreatorMono() = default;
  BuildingCreatorMono(const BuildingCreatorMono&) = default;

  plat::FragType fragmentType = plat::FragType::Voronoi;
  std::int32_t fragmentSeed = 5;
  plat::BrickSettings bricks;
  /// The fragments of the whole building, shared by the walls without an amount of their own.
  std::int32_t fragmentAmount = 300;
  plat::DemolitionConnectivity::ConnectivityType connectivityType =
      plat::DemolitionConnectivity::ConnectivityType::ByTriangles;
  /// Tolerance of the neighbour test.
  float expand = 0.0f;
  /// How far an inactive fragment must be moved from its place to activate.
  float shardOffset = 1.25f;
  std::shared_ptr<plat::AudioClip> audioClip;
  std::vector<std::shared_ptr<plat::AudioClip>> audioClips;

  /// The last fractured building (deactivated, kept across loads) and its scene's name.
  static inline plat::Ref<plat::GameObject> cachedBuilding;
  static inline std::string cachedLevelName;

  /// Makes the level's building and appends its fragments to `fragments`.
  void CreateBuilding(std::vector<plat::Ref<plat::Transform>>& fragments);
  /// Fractures every wall into fragments under this object, then destroys the walls.
  void CreateFragmentsAndAssignToRoot(const std::vector<WallDataMono*>& walls,
                                      std::vector<ConnectedWall>& connectedWalls);
  /// Plays an active clone of the prepared building: its direct children join
  /// `fragments` and its connectivity becomes the level's building.
  void DuplicateAndActivateBuilding(const plat::GameObject& deactivatedVersion,
                                    std::vector<plat::Ref<plat::Transform>>& fragments);

  static void ResetForTests() {
    cachedBuilding = nullptr;
    cachedLevelName.clear();
  }

  template <class V>
  void fields(V& v) {
    v("fragmentType", fragmentType);
    v("fragmentSeed", fragmentSeed);
    v("bricks", bricks);
    v("fragmentAmount", fragmentAmount);
    v("connectivityType", connectivityType);
    v("expand", expand);
    v("shardOffset", shardOffset);
    v("audioClip", audioClip);
    v("audioClips", audioClips);
  }

 private:
  /// The fragments per child of a wall: its own amount or its share, at least 2.
  int PerChildAmount(const WallDataMono& wall, float ratio) const;
};

}  // namespace TheGame::Scripts::DesignerScripts
