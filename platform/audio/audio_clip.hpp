#pragma once
// A sound as logical data: its length in seconds. Shared by the sources that play it.

#include <string>

#include "platform/core/asset.hpp"

namespace plat {

class AudioClip : public Asset {
 public:
  /// A negative or non-finite length is taken as 0.
  explicit AudioClip(float length);
  AudioClip(std::string name, float length);

  /// Seconds of one play.
  float length() const { return length_; }

 private:
  float length_;
};

}  // namespace plat
