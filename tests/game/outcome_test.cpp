#include "tests/game/outcome_test.hpp"

#include <any>
#include <memory>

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
    component.levelSkipBtn = skipBtn ? skipBtn->entity : Nuvak::Ecs::Entity::Null;
    if (skipBtn) skipBtn->gameObject().setActive(false);
    return SerializedComponent::GetComponentData(world);
  }
};

}  // namespace

void OutcomeTest::SetUp() {
  GameTest::SetUp();
  plat::ComponentRegistry::add<SkipButtonLinkSerialized>("SkipButtonLinkSerialized");
  WriteAsset("audio/Coin.clip.json", R"({"length": 0.2})");
  WriteAsset("prefabs/Coin.prefab.json", R"({"id": "coin", "name": "Coin", "components": [
    {"type": "GameObjectEntity"}, {"type": "AudioSource", "clip": "clip:Coin", "playOnAwake": false}]})");
  WriteAsset("prefabs/CompletePopup.prefab.json",
             R"({"id": "complete", "name": "CompletePopup", "components": [{"type": "GameObjectEntity"}]})");
  WriteAsset("prefabs/FailedPopup.prefab.json", R"({"id": "failed", "name": "FailedPopup", "components": [
      {"type": "GameObjectEntity"}, {"type": "SkipButtonLinkSerialized", "skipBtn": "#failed/Skip"}],
    "children": [{"name": "Skip", "components": [{"type": "GameObjectEntity"}]}]})");
}

OutcomeTest::HeldAds& OutcomeTest::HoldAds() {
  WriteRemoteConfig({{"win_inter_interval", 0}, {"fail_inter_interval", 0}});
  auto ads = std::make_unique<HeldAds>();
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
    if (change) change(scene);
  });
  Load("Outcome");
}

LevelState& OutcomeTest::State() { return *System<LevelEndPermitSystem>().levelState; }

void OutcomeTest::Enter(int state) {
  Manager().newState = state;
  frames(1);
}

}  // namespace TheGame::Scripts::test
