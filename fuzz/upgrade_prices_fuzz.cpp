// The remote "upgrade_prices": the upgrade tables as a JSON text, as the remote
// configuration delivers it. A usable text gives complete tables; anything else
// gives none.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/io/json.hpp"
#include "shell/remote/remote_config_wrapper.hpp"

namespace {

template <class Value>
void checkTable(const std::vector<Value>& values, const std::vector<std::int32_t>& costs, const char* name) {
  if (values.empty() || costs.size() + 1 < values.size())
    fuzz::fail(std::string("the ") + name + " table is incomplete");
  for (const Value value : values)
    if (!std::isfinite(static_cast<double>(value)))
      fuzz::fail(std::string("the ") + name + " table holds no number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  fuzz::writeData("remote_config.json",
                  plat::dumpCompact(plat::Json{{"upgrade_prices", std::string(fuzz::text(data, size))}}));
  const auto settings = GrennixHelper::RemoteConfigWrapper::RemoteUpgradeSettings();
  if (!settings) return 0;
  checkTable(settings->hookValues, settings->hookCosts, "hook");
  checkTable(settings->incomeValues, settings->incomeCosts, "income");
  checkTable(settings->radiusValues, settings->radiusCosts, "radius");
  return 0;
}
