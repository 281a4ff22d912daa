/*
 * Derives the destruction percentage from the fragments held in clusters, stores it in
 * ControllerComp and eases the on-screen bar toward it. The percentage is updated before the bar,
 * so the bar aims at the current frame's value.
 */
#include "game/destruction/destruction_percentage_calculator_system.hpp"

#include <cstddef>
#include <memory>

#include "ecs/d_time.hpp"
#include "foundation/math/float_math.hpp"
#include "game/level_end_panels/percentage_comp.hpp"
#include "platform/demolition/cluster.hpp"
#include "platform/math/color.hpp"
#include "platform/math/mathf.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;

namespace {

constexpr plat::Color BelowGoal{255.0f / 255.0f, 74.0f / 255.0f, 74.0f / 255.0f, 1.0f};
constexpr plat::Color AtGoal{83.0f / 255.0f, 237.0f / 255.0f, 32.0f / 255.0f, 1.0f};

}  // namespace

void DestructionPercentageCalculatorSystem::Update() {
  if (!levelSettings->building) return;
  controllerFilter.ForEach([this](ControllerComp& c) {
    UpdatePercentage(c);
    UpdateBar(c);
  });
}

void DestructionPercentageCalculatorSystem::UpdatePercentage(ControllerComp& c) const {
  const plat::DemolitionConnectivity& building = *levelSettings->building;
  if (building.tempChildClusters.empty()) return;
  std::size_t fragmentsLeft = 0;
  for (const std::shared_ptr<plat::Cluster>& cluster : building.tempChildClusters)
    fragmentsLeft += cluster->shards.size();
  // Zero held fragments would compute as 100, so this return keeps an empty set of clusters from
  // reading as total destruction.
  if (fragmentsLeft == 0 || c.destructionPercentage == 100) return;
  const float share = static_cast<float>(fragmentsLeft) / static_cast<float>(building.initShardAmount);
  // With 200 initial fragments, 51 held give 74.5 and so 75. Rounding up also means 100 can be
  // reached with a fragment left: 1 held gives 99.5, then 100.
  c.destructionPercentage = plat::Mathf::ceilToInt(100.0f - share * 100.0f);
}

void DestructionPercentageCalculatorSystem::UpdateBar(const ControllerComp& c) const {
  plat::Image& bar = *c.percentageBar->entity.GetComponent<PercentageComp>().percentageBar;
  const float fill = bar.fillAmount();
  const float goal = static_cast<float>(c.destructionPercentage) / 100.0f;
  // Clamped so the bar cannot pass its goal: from 0.2 toward 0.6, a t of 0.25 gives 0.3.
  const float t = plat::Mathf::clamp01(
      Nuvak::NuvakLib::Math::FloatMath::LerpT(Nuvak::Ecs::DTime::deltaTime, BarSharpness));
  bar.setFillAmount(fill + (goal - fill) * t);
  // The colour follows the percentage and not the eased fill, so it can turn before the bar
  // reaches the marker.
  bar.setColor(c.destructionPercentage < levelSettings->completePercentage ? BelowGoal : AtGoal);
}

}  // namespace TheGame::Scripts
