#pragma once
// Values fixed by the build, not by the repository: the vendor key, ad-unit ids
// and tokens, the tools password's digest and the console's tap sequence come
// from CMake cache values (placeholders, or none, unless the build sets them)
// through one generated source file. None of them may be logged, shown or
// written anywhere by the game.

#include <array>
#include <cstdint>
#include <string_view>

namespace TheGame::Scripts {

struct BuildSettings {
  /// The ad-mediation SDK key.
  static std::string_view AdSdkKey();
  static std::string_view BannerAdUnit();
  static std::string_view InterstitialAdUnit();
  static std::string_view RewardedAdUnit();
  /// The mediation platform's identifier reported with advertisement revenue.
  static std::string_view AdPlatform();
  static std::string_view AttributionAppToken();
  /// The attribution milestone token of level 10, 20, 30 or 40; empty for other levels.
  static std::string_view AttributionLevelToken(std::int32_t level);
  /// The MD5 digest (32 upper-case hex digits) of the password of the developer
  /// console and creative mode; empty when the build sets none.
  static std::string_view ToolsPasswordMd5();
  /// The taps that open the developer console: 0 left, 1 right.
  static std::array<std::int32_t, 6> DevWindowSequence();
};

}  // namespace TheGame::Scripts
