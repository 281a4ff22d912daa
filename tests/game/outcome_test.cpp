/*
 * Prepares levels that can reach their end: templates are written as assets, a scene refers to
 * them, and helpers then enter states and look at the results. The templates must exist before the
 * scene naming them is loaded, so SetUp writes them and LoadOutcome only adds the references.
 * State, TheCounter and Popups read the live level, while Published filters what the SDK journal
 * recorded.
 */
#include "tests/game/outcome_test.hpp"

#include <any>
#include <memory>
#include <stdexcept>

#include "bridge/authoring/serialized_component.hpp"
#include "game/level_end/level_end_permit_system.hpp"
#include "game/level_end_panels/level_end_comp.hpp"
#include "platform/core/component_type.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/ads/ad_service.hpp"

namespace TheGame::Scripts::test {

namespace {

using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;

// Links a failed popup to its skip button, which starts hidden.
class SkipButtonLinkSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<LevelEndComp> {
 public:
  SkipButtonLinkSerialized() = default;
  SkipButtonLinkSerialized(const SkipButtonLinkSerialized&) = default;

  plat::Ref<GameObjectEntity> skipBtn;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("skipBtn", skipBtn);
  }

  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    // A popup without a button gets the Null entity, so the link is set in either case and only an
    // existing button is hidden.
    component.levelSkipBtn = skipBtn ? skipBtn->entity : Nuvak::Ecs::Entity::Null;
    if (skipBtn) skipBtn->gameObject().setActive(false);
    return SerializedComponent::GetComponentData(world);
  }
};

}  // namespace

void OutcomeTest::SetUp() {
  GameTest::SetUp();
  // The failed popup's JSON names this type by the same string, so it is registered before any
  // scene using that template loads.
  plat::ComponentRegistry::add<SkipButtonLinkSerialized>("SkipButtonLinkSerialized");
  WriteAsset("audio/Coin.clip.json", R"({"length": 0.2})");
  WriteAsset("prefabs/Coin.prefab.json", R"({"id": "coin", "name": "Coin", "components": [
    {"type": "GameObjectEntity"}, {"type": "AudioSource", "clip": "clip:Coin", "playOnAwake": false}]})");
  WriteAsset("prefabs/CompletePopup.prefab.json",
             R"({"id": "complete", "name": "CompletePopup", "components": [{"type": "GameObjectEntity"}]})");
  // The "#failed/Skip" reference starts from the root's id and ends at the child's name, so
  // renaming either here must be matched in skipBtn.
  WriteAsset("prefabs/FailedPopup.prefab.json", R"({"id": "failed", "name": "FailedPopup", "components": [
      {"type": "GameObjectEntity"}, {"type": "SkipButtonLinkSerialized", "skipBtn": "#failed/Skip"}],
    "children": [{"name": "Skip", "components": [{"type": "GameObjectEntity"}]}]})");
}

OutcomeTest::HeldAds& OutcomeTest::HoldAds() {
  WriteRemoteConfig({{"win_inter_interval", 0}, {"fail_inter_interval", 0}});
  auto ads = std::make_unique<HeldAds>();
  // The reference is taken before the pointer is moved away. AdService then owns the handler, and
  // the result can be used only as long as it lives there.
  HeldAds& held = *ads;
  Services::Ads::AdService::SetHandler(std::move(ads));
  return held;
}

std::vector<plat::Json> OutcomeTest::Published(const std::string& call) {
  std::vector<plat::Json> data;
  for (const plat::SdkJournalEntry& e : plat::SdkJournal::entriesOf("publisher"))
    if (e.call == call) data.push_back(e.data);
  return data;
}

void OutcomeTest::LoadOutcome(const std::function<void(plat::Json&)>& change) {
  WriteLevel("Outcome", [&change](plat::Json& scene) {
    plat::Json& references = ComponentOf(Node(scene, "level"), "PrefabReferences");
    references["coinEntity"] = "prefab:Coin";
    references["levelCompletePopup"] = "prefab:CompletePopup";
    references["levelFailedPopup"] = "prefab:FailedPopup";
    // The test's edit comes last, so it can replace or remove the template references set above.
    // An empty function is skipped, as calling one would throw.
    if (change) change(scene);
  });
  Load("Outcome");
}

// This is the very object the permit system points to, so a value a test writes here is what that
// system reads.
LevelState& OutcomeTest::State() { return *System<LevelEndPermitSystem>().levelState; }

plat::Json OutcomeTest::CounterNode(bool iconIsCoinTarget) {
  // The same rect serves the counter, its icon and its text, each placed relative to its own
  // parent. For the counter, the 60 by 60 box centred at (100, -50) from the top left corner spans
  // 70 to 130 across and 20 to 80 down.
  const plat::Json rect = {{"anchorMin", {0, 1}},
                           {"anchorMax", {0, 1}},
                           {"pivot", {0.5, 0.5}},
                           {"pos", {100, -50}},
                           {"size", {60, 60}}};
  plat::Json icon = {{"name", "Icon"}, {"rect", rect}, {"components", {{{"type", "Image"}}}}};
  if (iconIsCoinTarget) {
    // A target needs an entity of its own, so the icon gets a GameObjectEntity along with the
    // target component.
    icon["components"].push_back({{"type", "GameObjectEntity"}});
    icon["components"].push_back({{"type", "CollectibleTargetSerialized"}});
  }
  return {{"name", "Counter"},
          {"rect", rect},
          {"components",
           {{{"type", "GameObjectEntity"}},
            {{"type", "CollectibleUICompSerialized"},
             {"component",
              {{"collectibleIconRectTransform", "#canvas/Counter/Icon"},
               {"textRectTransform", "#canvas/Counter/Text"},
               {"collectibleText", "#canvas/Counter/Text"},
               {"scaleEffectDuration", 0.5}}}}}},
          {"children", {icon, {{"name", "Text"}, {"rect", rect}, {"components", {{{"type", "Text"}}}}}}}};
}

CollectibleUIComp& OutcomeTest::TheCounter() {
  for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
    if (g->gameObject().name() == "Counter") return g->entity.GetComponent<CollectibleUIComp>();
  throw std::runtime_error("the level has no counter");
}

int OutcomeTest::Popups(const std::string& templateName) {
  int n = 0;
  // Passing true also finds inactive objects, so a hidden popup still counts. The whole name must
  // match: "Coin" counts "Coin(Clone)" but not "Coin".
  for (const auto* g : plat::findObjectsOfType<GameObjectEntity>(true))
    if (g->gameObject().name() == templateName + "(Clone)") ++n;
  return n;
}

void OutcomeTest::Enter(int state) {
  Manager().newState = state;
  frames(1);
}

}  // namespace TheGame::Scripts::test
