// The game's registrations: its component and tag types once each, after the
// framework's, and every script class the level fixture names.

#include "game/game_types.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/framework_types.hpp"
#include "ecs/type_manager.hpp"
#include "ecs/world.hpp"
#include "game/capture/cpi_ragdoll_person_tag.hpp"
#include "game/capture/run_person_comp.hpp"
#include "game/collectibles/collectible_system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/prepare_rope_tag.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::ComponentIdManager;
using Nuvak::Ecs::TagIdManager;
using Nuvak::Ecs::TypeManager;

class GameTypesTest : public GameTest {};

// The Parts count 31 gameplay components; they name 30, and these are all of them.
TEST_F(GameTypesTest, TheGameRegistersItsThirtyComponentsAndFourteenTagsAfterTheFramework) {
  const auto& components = TypeManager::GetComponentTypes();
  const auto& tags = TypeManager::GetTagTypes();
  // The sizes are unsigned, so a list that is too short has to stop the test here: 28 - 30 below
  // would wrap to a huge number.
  ASSERT_GE(components.size(), 30u);
  ASSERT_GE(tags.size(), 14u);
  // The game's types are taken to be the last ones. With 40 components in the list, 10 are the
  // framework's and the game's hold ids 10 to 39.
  const std::size_t frameworkComponents = components.size() - 30;
  const std::size_t frameworkTags = tags.size() - 14;

  std::set<std::string> names;
  for (const auto& info : components) names.insert(info.name);
  for (const auto& info : tags) names.insert(info.name);
  // The set drops repeats, and components and tags share it. With 40 components and 20 tags, one
  // name used twice leaves 59 names against 60.
  EXPECT_EQ(names.size(), components.size() + tags.size()) << "a name is registered twice";

  // Ids are indexes in order of registration, so the first and the last game component together
  // pin the block's place; the tags are checked the same way below.
  EXPECT_EQ(ComponentIdManager::GetComponentId<Controller::Components::ControllerComp>(),
            static_cast<int>(frameworkComponents));
  EXPECT_EQ(ComponentIdManager::GetComponentId<cpiScripts::RunPersonComp>(),
            static_cast<int>(components.size()) - 1);
  EXPECT_EQ(TagIdManager::GetTagId<PrepareRopeTag>(), static_cast<int>(frameworkTags));
  EXPECT_EQ(TagIdManager::GetTagId<cpiScripts::CpiRagdollPersonTag>(), static_cast<int>(tags.size()) - 1);
  EXPECT_TRUE(names.contains("CollectedComp")) << "the component nested in CollectibleSystem";
}

TEST_F(GameTypesTest, TheFixtureLevelLoadsWithoutAnError) {
  Load("Level01");
  // Load only checks that the scene could be loaded; problems that were merely logged on the way
  // show up here.
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(plat::SceneManager::activeScene().name, "Level01");
}

}  // namespace
}  // namespace TheGame::Scripts::test
