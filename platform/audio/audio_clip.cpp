/*
 * Builds clips from authored data or directly from a length. fromJson checks the shape, then the
 * value, and logs the first problem found.
 */
#include "platform/audio/audio_clip.hpp"

#include <cmath>
#include <optional>

#include "base/log.hpp"

namespace plat {

std::shared_ptr<AudioClip> AudioClip::fromJson(const Json& data, std::string_view sourceName) {
  const char* problem = nullptr;
  std::optional<float> length;
  // The length test is written as !(length >= 0) so that NaN fails as well: 0 passes, -1 does not.
  if (!data.is_object() || data.size() != 1 || !data.contains("length")) {
    problem = "a clip is an object with exactly one member, \"length\"";
  } else if (length = floatFromJson(data["length"]); !length || !(*length >= 0.0f)) {
    problem = "\"length\" must be a number of seconds, 0 or more";
  }
  if (problem != nullptr) {
    base::Log::error("Audio clip \"" + std::string(sourceName) + "\": " + problem);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::string(sourceName), *length);
}

AudioClip::AudioClip(float length) : length_(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

// Delegates so that a named clip gets the same length check.
AudioClip::AudioClip(std::string name, float length) : AudioClip(length) { setName(std::move(name)); }

}  // namespace plat
