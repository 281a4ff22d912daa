// Audio clip assets in their JSON form.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/io/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  const plat::JsonParseResult parsed = plat::parseJson(fuzz::text(data, size));
  if (!parsed.ok()) return 0;
  const auto clip = plat::AudioClip::fromJson(parsed.value, "Fuzz");
  // A null clip passes, as refusing the JSON is a valid outcome. A clip that was built must have a
  // finite length of zero or more, so NaN, infinity and negative values fail.
  if (clip && !(std::isfinite(clip->length()) && clip->length() >= 0.0f))
    fuzz::fail("a clip was read with a length that is no number of seconds");
  return 0;
}
