// Material assets in their JSON form.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.hpp"
#include "platform/io/json.hpp"
#include "platform/render/material.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  const plat::JsonParseResult parsed = plat::parseJson(fuzz::text(data, size));
  // Text that does not parse stops here, so fromJson() gets only well-formed JSON, though of any
  // shape the input gives it.
  if (!parsed.ok()) return 0;
  (void)plat::Material::fromJson(parsed.value, "Fuzz");
  return 0;
}
