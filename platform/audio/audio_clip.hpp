#pragma once
// A sound as logical data: its length in seconds. Shared by the sources that play it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset.hpp"
#include "platform/io/json.hpp"

namespace plat {

class AudioClip : public Asset {
 public:
  /// A clip from authored data: {"length": seconds}, a number of 0 or more.
  /// Bad data is logged naming `sourceName` and gives null.
  static std::shared_ptr<AudioClip> fromJson(const Json& data, std::string_view sourceName);

  /// A negative or non-finite length is taken as 0.
  explicit AudioClip(float length);
  AudioClip(std::string name, float length);

  /// Seconds of one play.
  float length() const { return length_; }

 private:
  float length_;
};

}  // namespace plat
