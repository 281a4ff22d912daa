#pragma once
// Hosts one immediate-mode GUI callback of the developer tools on a virtual
// canvas of 450 x 720 units, scaled uniformly to fit the screen: by height on
// screens wider than 450 : 720, else by width. The host lives until its
// callback returns true (then its object is destroyed) or its scene unloads.

#include <functional>
#include <string>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts::CreativeMode {

class ImmediateGuiHelper final : public plat::Script {
 public:
  static constexpr int width = 450;
  static constexpr int height = 720;

  /// Draws on a canvas of the given size; true asks for the host to go.
  using GuiCallback = std::function<bool(int width, int height)>;

  ImmediateGuiHelper() = default;
  ImmediateGuiHelper(const ImmediateGuiHelper&) = default;

  float scale = 1.0f;
  GuiCallback callback;

  /// A new object named `name` with a host running `callback`.
  static ImmediateGuiHelper& Listen(GuiCallback callback, const std::string& name);
  /// Screen pixels per canvas unit on a screen of that size.
  static float ScaleFor(int screenWidth, int screenHeight);
  /// For the callback's owner when it goes first: the callback is dropped at
  /// once (it is never called again) and the host destroyed.
  static void Release(plat::Ref<ImmediateGuiHelper>& host);

 protected:
  void onGui() override;
};

}  // namespace TheGame::Scripts::CreativeMode
