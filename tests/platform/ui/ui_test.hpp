#pragma once
// A fixture for UI tests: a 1080 x 1920 screen and helpers that build overlay
// canvases and elements placed by pixel rectangles from the bottom-left corner.

#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "platform/math/rect.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat::test {

class UiTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::setSize(1080, 1920);
  }

  static Canvas& canvas(const char* name, int sortingOrder = 0) {
    auto& canvas = GameObject::createWithTransform<RectTransform>(name).addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    return canvas;
  }

  /// An element anchored at its parent's bottom-left corner covering `r` there.
  static RectTransform& element(Component& parent, const char* name, Rect r) {
    auto& rect =
        static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>(name).transform());
    rect.setParent(&parent.transform(), false);
    rect.setAnchoring({{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, r.size()});
    rect.setAnchoredPosition(r.position());
    return rect;
  }

  /// A button with an image over `r`, counting its clicks.
  static Button& button(Component& parent, const char* name, Rect r, int& clicks) {
    RectTransform& rect = element(parent, name, r);
    rect.gameObject().addComponent<Image>();
    auto& button = rect.gameObject().addComponent<Button>();
    button.onClick().addListener([&clicks] { ++clicks; });
    return button;
  }
};

}  // namespace plat::test
