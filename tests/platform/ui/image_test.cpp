/*
 * Checks the limits of Image's fill amount, and that the UI components can be created by the names
 * they are registered under. The second part goes through ComponentRegistry, as code building
 * objects from text would, and needs registerUiComponents() to run first.
 */
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/component_type.hpp"
#include "platform/ui/ui_components.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class ImageTest : public test::UiTest {};

TEST_F(ImageTest, FillAmountIsClampedToOne) {
  auto& image = element(canvas("Canvas"), "Bar", {0, 0, 100, 10}).gameObject().addComponent<Image>();
  EXPECT_EQ(image.fillAmount(), 1.0f);
  const struct {
    float set;
    float read;
  } cases[] = {{0.9f, 0.9f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  // NaN is listed because it compares false with both limits, so a plain clamp could let it
  // through; here it reads as 0.
  for (const auto& c : cases) {
    image.setFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.read) << c.set;
  }
}

TEST_F(ImageTest, UiTypesCanBeBuiltFromTheirRegisteredNames) {
  registerUiComponents();
  const ComponentType* rectType = ComponentRegistry::find("RectTransform");
  ASSERT_NE(rectType, nullptr);
  // The transform's type is chosen when the object is created, so RectTransform is passed here
  // instead of being added like the others.
  GameObject& go = GameObject::create("Authored", *rectType);
  EXPECT_NE(dynamic_cast<RectTransform*>(&go.transform()), nullptr);
  for (const char* name : {"Canvas", "CanvasScaler", "Image", "RawImage", "Text", "UiTextMesh",
                           "WorldTextMesh", "Button", "InputField", "UiEventSystem"}) {
    const ComponentType* type = ComponentRegistry::find(name);
    ASSERT_NE(type, nullptr) << name;
    // The name reported by the component has to match the one it was found by.
    EXPECT_EQ(go.addComponent(*type).typeName(), name);
  }
}

}  // namespace
}  // namespace plat
