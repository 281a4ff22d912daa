#include "shell/creative/immediate_gui_helper.hpp"

#include <utility>

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/gui/gui.hpp"
#include "platform/input/screen.hpp"
#include "platform/math/matrix4x4.hpp"

namespace TheGame::Scripts::CreativeMode {

ImmediateGuiHelper& ImmediateGuiHelper::Listen(GuiCallback callback, const std::string& name) {
  auto& host = plat::GameObject::create(name).addComponent<ImmediateGuiHelper>();
  host.callback = std::move(callback);
  return host;
}

float ImmediateGuiHelper::ScaleFor(int screenWidth, int screenHeight) {
  const auto w = static_cast<float>(screenWidth);
  const auto h = static_cast<float>(screenHeight);
  return w / h > 0.625f ? h / static_cast<float>(height) : w / static_cast<float>(width);
}

void ImmediateGuiHelper::Release(plat::Ref<ImmediateGuiHelper>& host) {
  if (host) {
    host->callback = nullptr;
    plat::destroy(host->gameObject());
  }
  host = nullptr;
}

void ImmediateGuiHelper::onGui() {
  if (!callback) return;
  scale = ScaleFor(plat::Screen::width(), plat::Screen::height());
  plat::Gui::setMatrix(plat::Gui::matrix() *
                       plat::Matrix4x4::trs({}, plat::Quaternion::identity(), {scale, scale, scale}));
  plat::Gui::beginGroup({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
  // The callback may end this host's scene, and with it the callback's owner,
  // which then releases the host: the call runs on a copy, and only the result
  // is used after it.
  const GuiCallback running = callback;
  const bool done = running(width, height);
  plat::Gui::endGroup();
  if (done && alive()) plat::destroy(gameObject());
}

}  // namespace TheGame::Scripts::CreativeMode
