/*
 * Pins the constant tables for physics layers, animator names and shader properties to the engine
 * lookups they stand for. The tables expose functions instead of plain numbers, so the cases hold
 * function pointers and the lookup happens when the loop calls them. Layer indices are kept after
 * their first use, which makes the order of loading settings and reading an index matter.
 * Animation hashes are compared with fixed numbers, while shader ids are checked by turning them
 * back into names.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/project_settings.hpp"
#include "platform/render/shader.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/constants/physics_layers.hpp"
#include "shell/constants/shader_constants.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using ConstantTablesTest = ShellTest;

TEST_F(ConstantTablesTest, LayerIndicesComeFromTheShippedProjectSettings) {
  // Has to come before the first index is read: an index taken earlier would keep the value it had
  // without the project's layers. The assertion stops the test if the file cannot be loaded, since
  // the custom layers would then fail one by one.
  ASSERT_TRUE(plat::ProjectSettings::load(std::filesystem::path(NUV_SOURCE_DIR) / "assets/project.json"));
  struct Case {
    std::string_view name;
    int (*index)();
    int expected;
  };
  // The name and the index function are separate members of PhysicsLayers, so a row ties them
  // together. The numbers are the layer slots in the project file and are not in order: Player is
  // 6 and Water is 4.
  const Case cases[] = {
      {PhysicsLayers::Default, PhysicsLayers::DefaultLayer, 0},
      {PhysicsLayers::TransparentFX, PhysicsLayers::TransparentFXLayer, 1},
      {PhysicsLayers::IgnoreRaycast, PhysicsLayers::IgnoreRaycastLayer, 2},
      {PhysicsLayers::Player, PhysicsLayers::PlayerLayer, 6},
      {PhysicsLayers::Water, PhysicsLayers::WaterLayer, 4},
      {PhysicsLayers::UI, PhysicsLayers::UILayer, 5},
      {PhysicsLayers::PlayerListener, PhysicsLayers::PlayerListenerLayer, 7},
      {PhysicsLayers::Destructable, PhysicsLayers::DestructableLayer, 8},
      {PhysicsLayers::DestructableListener, PhysicsLayers::DestructableListenerLayer, 10},
      {PhysicsLayers::Ground, PhysicsLayers::GroundLayer, 9},
      {PhysicsLayers::TutorialPoint, PhysicsLayers::TutorialPointLayer, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.index(), c.expected) << c.name;
    // The reverse lookup catches a layer that was renamed in the project while its slot stayed the
    // same.
    EXPECT_EQ(plat::ProjectSettings::layerToName(c.expected), c.name) << "the asset's name is the table's";
  }
  EXPECT_EQ(PhysicsLayers::IgnoreRaycast, "Ignore Raycast");
}

// Needs indices that have not been read yet: the first expectation would see 8 if an earlier
// test's value were still kept.
TEST_F(ConstantTablesTest, LayerIndicesAreTakenOnceAtFirstUse) {
  // Without the project's layers only the built-in names resolve.
  EXPECT_EQ(PhysicsLayers::DestructableLayer(), -1);
  EXPECT_EQ(PhysicsLayers::UILayer(), 5);
  // Naming slot 8 makes the lookup succeed from now on, yet the index already taken stays -1. Code
  // that reads a layer before the settings are loaded is therefore stuck with -1 until the reset.
  plat::ProjectSettings::setLayerName(8, "Destructable");
  EXPECT_EQ(PhysicsLayers::DestructableLayer(), -1) << "kept from the first use";
  PhysicsLayers::ResetForTests();
  EXPECT_EQ(PhysicsLayers::DestructableLayer(), 8);
}

TEST_F(ConstantTablesTest, AnimationHashesAreTheAnimatorHashesOfTheNames) {
  struct Case {
    std::string_view name;
    int (*hash)();
    int expected;  // CRC-32 of the name, computed outside this code
  };
  // The hash is the 32-bit checksum read as a signed integer, so about half the values are
  // negative: -2109315697 is 2185651599 unsigned. Spelling and letter case count, and the hashed
  // text may differ from the identifier, as with "PersonRun" and Person_Run_Bool. The name column
  // serves as the failure message; the comparison uses the fixed number.
  const Case cases[] = {
      {"isPull", AnimationConstants::isPull_Bool, 875612655},
      {"Character_fire", AnimationConstants::Character_fire_State, -2109315697},
      {"Character_Idle", AnimationConstants::Character_Idle_State, -1500613013},
      {"Character_pullLoop", AnimationConstants::Character_pullLoop_State, 1907939445},
      {"Character_Turn", AnimationConstants::Character_Turn_State, 1519048249},
      {"Character_OnePull", AnimationConstants::Character_OnePull_State, 528372479},
      {"Gun_fire", AnimationConstants::Gun_fire_State, 151849970},
      {"Gun_Idle", AnimationConstants::Gun_Idle_State, 767891478},
      {"Gun_pullLoop", AnimationConstants::Gun_pullLoop_State, -1018983816},
      {"Gun_Turn", AnimationConstants::Gun_Turn_State, -775833532},
      {"Gun_OnePull", AnimationConstants::Gun_OnePull_State, 1495758662},
      {"Running", AnimationConstants::Running_State, -526601997},
      {"RunningL", AnimationConstants::RunningL_State, -1992499936},
      {"RunningR", AnimationConstants::RunningR_State, 1932779587},
      {"Walking", AnimationConstants::Walking_State, 1744665739},
      {"WalkingL", AnimationConstants::WalkingL_State, -681228830},
      {"WalkingR", AnimationConstants::WalkingR_State, 761952385},
      {"Idle", AnimationConstants::Idle_State, 2081823275},
      {"Dance", AnimationConstants::Dance_State, -645213589},
      {"Idle_F", AnimationConstants::Idle_F_State, 1750585284},
      {"Dance_F", AnimationConstants::Dance_F_State, 227635167},
      {"Dance_M", AnimationConstants::Dance_M_State, -1706838441},
      {"Idle_Bounce", AnimationConstants::Idle_Bounce_State, -585291919},
      {"turntable", AnimationConstants::turntable_State, -688599312},
      {"hammer", AnimationConstants::hammer_State, -554333642},
      {"saw", AnimationConstants::saw_State, 460435810},
      {"saw_horizontal", AnimationConstants::saw_horizontal_State, -1613905629},
      {"Arrow", AnimationConstants::Arrow_State, 435601722},
      {"PersonRun", AnimationConstants::Person_Run_Bool, -1376772364},
  };
  for (const Case& c : cases) EXPECT_EQ(c.hash(), c.expected) << c.name;
  EXPECT_EQ(AnimationConstants::Gun_OnePull_StateName, "Gun_OnePull");
}

TEST_F(ConstantTablesTest, ShaderIdsNameTheirPropertiesAndShareOnlyForTheSameName) {
  struct Case {
    std::string_view property;
    int (*id)();
  };
  // Two names appear twice because a Float and a Range constant refer to the same property.
  // "_Metalic" and "_Metallic" are two different properties, so the spelling must stay as it is.
  const Case cases[] = {
      {"_TopColor", ShaderConstants::TopColor_Color},
      {"_Metallic", ShaderConstants::Metallic_Float},
      {"_Smoothness", ShaderConstants::Smoothness_Float},
      {"_Metalic", ShaderConstants::Metalic_Float},
      {"_MainTex", ShaderConstants::MainTex_Texture},
      {"_Smoothness", ShaderConstants::Smoothness_Range},
      {"_Metallic", ShaderConstants::Metallic_Range},
      {"_GradientPosition", ShaderConstants::GradientPosition_Float},
      {"_SampleTexture2D_d1bdb91d60f74e908fd80fe61971912a_Texture_1",
       ShaderConstants::SampleTexture2D_d1bdb91d60f74e908fd80fe61971912a_Texture_1_Texture},
  };
  // The id numbers themselves are not fixed here. The test asks only that an id leads back to its
  // property name.
  for (const Case& c : cases) EXPECT_EQ(plat::Shader::propertyName(c.id()), c.property);
  // Equal names must share an id and different names must not, so a value set through the Float
  // constant is the one the Range constant addresses.
  EXPECT_EQ(ShaderConstants::Metallic_Float(), ShaderConstants::Metallic_Range());
  EXPECT_NE(ShaderConstants::Metallic_Float(), ShaderConstants::Metalic_Float());
}

}  // namespace
}  // namespace TheGame::Scripts::test
