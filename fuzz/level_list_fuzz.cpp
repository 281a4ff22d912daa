// The default level list, the resources asset "DefLevelList", as a level list
// asset file may hold it; no remote order. The level list of the run comes from
// it, and every level number plays a level of it.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/level_list_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  fuzz::registerEntityTypes();
  fuzz::writeAsset("resources/DefLevelList.asset.json", fuzz::text(data, size));
  fuzz::checkLevelList();
  return 0;
}
