// The collectibles sample's player under a host of its own: forward at its
// authored speed, veering with the A and D keys.

#include "game/collectibles/player_simple_move_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/level/easy_level_controller.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "game/collectibles/player_move_serialized.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using plat::KeyCode;
using plat::Vector3;

// Registers just the loading system and the movement system, in that order, so no other game
// system can move the player during the measurement.
class SampleHost : public NuvakEcsYondra::EasyLevelController {
 protected:
  void OnInject() override {}
  void AddSystems() override {
    manager->AddSystem(std::make_unique<Nuvak::NuvakEcsYondraIntegration::Systems::LevelLoadingSystem>());
    manager->AddSystem(std::make_unique<NuvakGame::Collectibles::PlayerSimpleMoveSystem>());
  }
};

using PlayerSimpleMoveSystemTest = GameTest;

TEST_F(PlayerSimpleMoveSystemTest, ThePlayerMovesForwardAndVeersWithTheKeys) {
  plat::GameObject& player =
      plat::testkit::SceneBuilder("Player")
          .add<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>()
          .add<NuvakGame::Collectibles::PlayerMoveSerialized>(
              [](NuvakGame::Collectibles::PlayerMoveSerialized& p) { p.playerSpeed = 6.0f; })
          .child("Host")
          .add<SampleHost>()
          .build();
  frames(1);
  // Speed 6 over 0.25 s is a step of 1.5. Split evenly between x and z, it is 1.5 / √2, about 1.06
  // on each axis, so veering turns the path without making the player faster.
  const float diagonal = 6.0f * 0.25f / std::sqrt(2.0f);
  struct Case {
    const char* what;
    bool a, d;
    Vector3 step;
  };
  const Case cases[] = {
      {"no key", false, false, {0, 0, 1.5f}},
      {"D", false, true, {diagonal, 0, diagonal}},
      {"A", true, false, {-diagonal, 0, diagonal}},
      {"both: D wins", true, true, {diagonal, 0, diagonal}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Both keys are set in each row, pressed or released, because a key stays down between rows:
    // the D of the second row would otherwise win over the A of the third.
    k.a ? plat::InputDriver::pressKey(KeyCode::A) : plat::InputDriver::releaseKey(KeyCode::A);
    k.d ? plat::InputDriver::pressKey(KeyCode::D) : plat::InputDriver::releaseKey(KeyCode::D);
    // The player is not put back between rows, so the step is measured from where the last row
    // left it.
    const Vector3 before = player.transform().position();
    frame(0.25f);
    const Vector3 step = player.transform().position() - before;
    EXPECT_NEAR(step.x, k.step.x, 1e-5f);
    EXPECT_NEAR(step.y, k.step.y, 1e-5f);
    EXPECT_NEAR(step.z, k.step.z, 1e-5f);
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
