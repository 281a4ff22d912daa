#pragma once

#include <cstdint>
#include <string>

#include "ecs/entity.hpp"
#include "platform/core/asset.hpp"

namespace TheGame::Scripts {

/// An upgrade (hooks, radius or income) as an authored asset, referenced by its card.
class UpgradeScriptable : public plat::Asset {
 public:
  virtual std::string GetEventName() = 0;
  virtual void Upgrade(Nuvak::Ecs::Entity controller, std::int32_t level) = 0;
  virtual std::int32_t GetCost() = 0;
  virtual float GetValue() = 0;
  virtual float GetValue(std::int32_t level) = 0;
  virtual std::int32_t GetMaxLevel() = 0;
  virtual std::int32_t Level() = 0;
  virtual void SetLevel(std::int32_t level) = 0;
};

}  // namespace TheGame::Scripts
