/*
 * Holds tag names as compile-time string views over literals, so reading one needs no Tags object,
 * allocates nothing and stays valid for the whole program.
 */
#pragma once
// The engine's object tag names.

#include <string_view>

class Tags {
 public:
  static constexpr std::string_view Untagged = "Untagged";
  static constexpr std::string_view Respawn = "Respawn";
  static constexpr std::string_view Finish = "Finish";
  static constexpr std::string_view EditorOnly = "EditorOnly";
  static constexpr std::string_view MainCamera = "MainCamera";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view GameController = "GameController";
};
