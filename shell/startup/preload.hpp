#pragma once
// The start-up scene's script. When woken it migrates the stored data version,
// fixes the frame rate at 60, opens the player data and starts the haptics,
// analytics and advertisement services (showing the banner unless
// advertisements are removed); half a second after its start it loads the last
// unlocked level.

#include <cstdint>

#include "base/enumerator.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts {

class Preload final : public plat::Script {
 public:
  static constexpr std::int32_t buildDataVersion = 1;
  static constexpr std::int32_t newInstallDataVersion = -1;
  /// From this data version on, level numbers start at 1.
  static constexpr std::int32_t VersionLevelStartsFrom1 = 1;
  static constexpr float FirstLevelDelay = 0.5f;

  Preload() = default;
  Preload(const Preload& other) : plat::Script(other) {}

  /// The device preference "preload_version" (-1: a new installation).
  static std::int32_t CurrentDataVersion();
  static void SetCurrentDataVersion(std::int32_t version);

  /// Raises data stored by an older version to the current one and saves it.
  static void UpdateVersion(std::int32_t fromVersion, std::int32_t toVersion);

 protected:
  void awake() override;
  base::Enumerator start() override;

 private:
  /// Leaves the stored version as it was (logged) when the migrated data could not be saved.
  static void MigrateDataVersion();
};

}  // namespace TheGame::Scripts
