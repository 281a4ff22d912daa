/*
 * Turns each haptic pulse into a journal entry and a stored value, whatever isSupported reports.
 */
#include "platform/sdk/local_haptics.hpp"

#include "platform/sdk/sdk_journal.hpp"

namespace plat {

void LocalHaptics::play(HapticType type) {
  // The order must match HapticType, whose value is the index.
  static constexpr const char* names[] = {"light", "medium", "heavy"};
  SdkJournal::record("haptics", "play", Json{{"type", names[static_cast<int>(type)]}});
  played_.push_back(type);
}

}  // namespace plat
