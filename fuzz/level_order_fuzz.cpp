// The remote "level_order": comma-separated slots of the default level list,
// as the remote configuration delivers it. The level list of the run comes from
// it or from the default list, and every level number plays a level of it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/level_list_checks.hpp"
#include "platform/io/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  fuzz::registerEntityTypes();
  fuzz::writeAsset("resources/DefLevelList.asset.json",
                   R"({"levels": [{"scenePath": ""}, {"scenePath": "Level01"}, {"scenePath": "Level02"},)"
                   R"( {"scenePath": "Level03"}]})");
  fuzz::writeData("remote_config.json",
                  plat::dumpCompact(plat::Json{{"level_order", std::string(fuzz::text(data, size))}}));
  fuzz::checkLevelList();
  return 0;
}
