#pragma once
// The gameplay tests' fixture: a fresh engine and every process-wide state
// reset, the framework's and the game's types registered, empty data and asset
// folders, the project's layers, and the small level of tests/game/fixtures
// (a building of two box walls, two shooters, a camera spline of two curves,
// the hook and shooter templates) copied into the asset folder with the
// game's animator controllers. Tests change the level scene through its JSON
// before loading it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/io/json.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace TheGame::Scripts::test {

class GameTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The fixture scene "Level01" as JSON.
  static plat::Json FixtureScene();
  /// Writes a scene file of the asset folder.
  void WriteScene(const std::string& name, const plat::Json& scene) const;
  /// Writes the fixture scene under a new name after `change` edited it.
  void WriteLevel(const std::string& name, const std::function<void(plat::Json&)>& change) const;
  /// The level list "DefLevelList": slot 0 empty, then the scenes.
  void WriteLevelList(const std::vector<std::string>& scenes) const;
  /// The remote configuration the publisher's stand-in reads.
  void WriteRemoteConfig(const plat::Json& values) const;
  /// Writes a file of the asset folder ("prefabs/Coin.prefab.json", "audio/Coin.clip.json").
  void WriteAsset(const std::string& relativePath, const std::string& text) const;

  /// The scene node with this id (at any depth); fails the test when there is none.
  static plat::Json& Node(plat::Json& scene, std::string_view id);
  /// The node's first component of the type.
  static plat::Json& ComponentOf(plat::Json& node, std::string_view type);

  /// Loads a scene now; fails the test when it cannot be loaded.
  static void Load(const std::string& scene);
  /// How many error lines were logged.
  int Errors();

  plat::testing::TempFolder data;
  plat::testing::TempFolder assets;

 private:
  static void ResetCore();
};

}  // namespace TheGame::Scripts::test
