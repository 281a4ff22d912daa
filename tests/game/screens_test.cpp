/*
 * Runs the level's screens under test control: it installs scripted advertisements, writes and
 * loads a level with the UI templates, then finds elements by path and taps them. Advertisement
 * callbacks wait in queues until a test ends them, oldest first. Most helpers go through Host,
 * which throws when no level is loaded, so a test calls LoadScreens before them.
 */
#include "tests/game/screens_test.hpp"

#include <memory>
#include <stdexcept>

#include "bridge/authoring/game_object_entity.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/upgrades/upgrade_system.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/io/prefs.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts::test {

using Nuvak::Ecs::Entity;

void ScriptedAdHandler::CloseInter() {
  if (inters.empty()) throw std::logic_error("no interstitial is showing");
  // The callback leaves the queue before it runs. By then this interstitial no longer counts as
  // showing, and a callback that opens another one can append to the queue without disturbing this
  // call.
  const InterClosedCallback callback = inters.front();
  inters.erase(inters.begin());
  callback();
}

void ScriptedAdHandler::EndRewarded(bool watched) {
  if (rewardeds.empty()) throw std::logic_error("no rewarded advertisement is showing");
  const RewardedCallback callback = rewardeds.front();
  rewardeds.erase(rewardeds.begin());
  callback(watched);
}

void ScreensTest::SetUp() {
  GameTest::SetUp();
  auto handler = std::make_unique<ScriptedAdHandler>();
  // The raw pointer is kept before ownership moves to AdService, so tests can end advertisements
  // through it; it must not be deleted here.
  ads = handler.get();
  Services::Ads::AdService::SetHandler(std::move(handler));
}

void ScreensTest::WriteScreensLevel(const std::string& name,
                                    const std::function<void(plat::Json&)>& change) const {
  WriteLevel(name, [&](plat::Json& scene) {
    plat::Json& references = ComponentOf(Node(scene, "level"), "PrefabReferences");
    references["startUI"] = "prefab:StartUI";
    references["levelCompletePopup"] = "prefab:LevelCompletePopup";
    references["levelFailedPopup"] = "prefab:LevelFailedPopup";
    scene.push_back({{"prefab", "InGameUI"}, {"id", "ingame"}});
    scene.push_back({{"name", "EventSystem"}, {"components", {{{"type", "UiEventSystem"}}}}});
    // Runs after the standard entries are in place, so a test can alter or remove them as well as
    // add its own.
    if (change) change(scene);
  });
}

void ScreensTest::LoadScreens(bool returningPlayer, int level,
                              const std::function<void(plat::Json&)>& change) const {
  // The preference and the level number are set before loading, so they are in place when the
  // level starts. For a new player the preference is left untouched, not cleared.
  if (returningPlayer) plat::Prefs::setInt("popup_first_launch", 1);
  CustomSceneManager::currentLevel = level;
  WriteScreensLevel("Screens", change);
  Load("Screens");
  frames(1);
}

LevelController& ScreensTest::Host() {
  auto* host = plat::findObjectOfType<LevelController>();
  if (host == nullptr || !host->manager) throw std::runtime_error("no level is loaded");
  return *host;
}

LevelState& ScreensTest::Totals() { return *SystemOf<UpgradeSystem>().levelState; }

Entity ScreensTest::Controller() {
  return plat::findObjectOfType<ControllerSerialized>()
      ->getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>()
      ->entity;
}

plat::GameObject& ScreensTest::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  // For "InGameUI(Clone)/Pause" the slash is at 15, so the root is "InGameUI(Clone)" and the rest,
  // from 16, is "Pause". Inactive objects are searched too. If several roots share the name, one
  // lacking the rest of the path is passed over and the next is tried.
  for (plat::Transform* t : plat::findObjectsOfType<plat::Transform>(true)) {
    if (t->parent() != nullptr || t->gameObject().name() != root) continue;
    if (slash == std::string_view::npos) return t->gameObject();
    if (plat::Transform* found = t->find(path.substr(slash + 1))) return found->gameObject();
  }
  throw std::runtime_error("no object at " + std::string(path));
}

void ScreensTest::Click(const plat::GameObject& element) {
  const auto* rect = dynamic_cast<const plat::RectTransform*>(&element.transform());
  if (rect == nullptr) throw std::runtime_error(element.name() + " is no UI element");
  const auto corners = rect->getWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (40, 20) and (100,
  // 80) give a tap at (70, 50).
  plat::InputDriver::tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
  frames(1);
}

void ScreensTest::GoTo(int state) {
  Manager().newState = state;
  frames(1);
}

std::vector<std::string> ScreensTest::CustomEvents() {
  std::vector<std::string> names;
  for (const plat::SdkJournalEntry& e : plat::SdkJournal::entriesOf("publisher"))
    if (e.call == "customEvent") names.push_back(e.data["name"].get<std::string>());
  return names;
}

Entity ScreensTest::OpenPopup(bool levelComplete) {
  const PrefabReferences& references = *Host().prefabReferences;
  // The popup is made directly from the template in the level's own world, without going through
  // the end of the level. A Null result throws here, before a test can use it.
  const Entity popup = Nuvak::NuvakEcsYondraIntegration::GameObjectEntity::CreateEntityRecursive(
      World(), levelComplete ? *references.levelCompletePopup : *references.levelFailedPopup);
  if (popup.IsNull()) throw std::runtime_error("the popup could not be made");
  return popup;
}

}  // namespace TheGame::Scripts::test
