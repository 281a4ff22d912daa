#pragma once
// Paths of the resources the shell loads; each holds its own name.

#include <string_view>

class ResourcesPath {
 public:
  static constexpr std::string_view LoadingPopup = "LoadingPopup";
  static constexpr std::string_view DevWindow = "DevWindow";
  static constexpr std::string_view FakeBannerAdPopup = "FakeBannerAdPopup";
  static constexpr std::string_view FakeInterAdPopup = "FakeInterAdPopup";
  static constexpr std::string_view FakeRewardAdPopup = "FakeRewardAdPopup";
  static constexpr std::string_view DefLevelList = "DefLevelList";
  static constexpr std::string_view Translations = "Translations";
};
