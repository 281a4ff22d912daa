/*
 * Prepares a capture-mode level and plays shots on it for the tests built on this fixture. SetUp
 * extends the animator controllers on disk, PlayCapture then writes the edited scene and loads it,
 * and FireAndAnchor waits for Ready, taps and waits for the hook to anchor. The helpers keep no
 * state of their own and read the running level through the base fixture's accessors, so
 * PlayCapture has to come before the shots.
 */
#include "tests/game/capture/capture_test.hpp"

#include <fstream>

#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_comp.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/scene/asset_folder.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts::test {

namespace {

// Adds a state of 1 s that goes back to idle at its end to the base layer of
// a copied animator controller.
void AddState(const std::string& controller, const std::string& state, const std::string& idle) {
  const auto file = plat::AssetFolder::path() / "animators" / (controller + ".controller.json");
  // The input stream is a temporary that closes at the end of this statement, which lets the same
  // file be reopened and overwritten below.
  plat::Json json = plat::Json::parse(std::ifstream(file));
  json["layers"][0]["states"].push_back(
      {{"name", state},
       {"length", 1.0},
       {"transitions", {{{"to", idle}, {"exitTime", 1.0}, {"duration", 0.1}}}}});
  std::ofstream(file) << json.dump();
}

}  // namespace

void CaptureTest::SetUp() {
  LevelPlayTest::SetUp();
  // The base SetUp goes first because AddState reads and rewrites controller files that must
  // already be in the asset folder.
  AddState("Character", "Character_OnePull", "Character_Idle");
  AddState("Gun", "Gun_OnePull", "Gun_Idle");
}

void CaptureTest::PlayCapture(const std::function<void(plat::Json&)>& change) {
  WriteLevel("Capture", [&change](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["cpiMode"] = true;
    plat::Json& references = ComponentOf(Node(scene, "level"), "PrefabReferences");
    references["startUI"] = "prefab:StartUI";
    references["coinEntity"] = "prefab:Coin";
    references["levelCompletePopup"] = "prefab:LevelCompletePopup";
    references["levelFailedPopup"] = "prefab:LevelFailedPopup";
    for (const char* shooter : {"shooter1", "shooter2"})
      Node(scene, shooter)["transform"]["pos"][2] = ShooterZ;
    // The caller's edit comes last, so it can override any of the settings made above.
    if (change) change(scene);
  });
  Play("Capture");
}

void CaptureTest::PressKey(plat::KeyCode key) {
  // The key stays down through exactly one frame; releasing it before that frame could hide the
  // press from the systems.
  plat::InputDriver::pressKey(key);
  frames(1);
  plat::InputDriver::releaseKey(key);
}

float CaptureTest::PullForce() { return Controller().GetComponent<RopeComp>().pullForce; }

bool CaptureTest::Ready(int shooter) {
  const ShooterComp& sc = ShooterOf(shooter);
  return C().activeShooter == Shooter(shooter) && !Shooter(shooter).HasComponent<RopeReloadComp>() &&
         InState(ModelAnimator(sc.characterModel), AnimationConstants::Character_Idle_State()) &&
         InState(ModelAnimator(sc.gunModel), AnimationConstants::Gun_Idle_State());
}

bool CaptureTest::FireAndAnchor(int shooter, plat::Vector3 at) {
  if (!runUntil([shooter] { return Ready(shooter); })) return false;
  // The hook is picked before the tap, because ropeIx names the next hook to fire and would point
  // to another one if the shot advances it.
  const Nuvak::Ecs::Entity hook = Hook(shooter, ShooterOf(shooter).ropeIx);
  TapAt(at);
  frames(1);
  return runUntil([hook] { return hook.HasComponent<ThrewRopeComp>(); }, 120);
}

}  // namespace TheGame::Scripts::test
