#include "platform/audio/audio_clip.hpp"

#include <cmath>

namespace plat {

AudioClip::AudioClip(float length) : length_(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

AudioClip::AudioClip(std::string name, float length) : AudioClip(length) { setName(std::move(name)); }

}  // namespace plat
