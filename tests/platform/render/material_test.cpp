#include "platform/render/material.hpp"

#include <gtest/gtest.h>

#include "platform/render/shader.hpp"
#include "platform/render/texture2d.hpp"
#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Shader, PropertyIdsAreDistinctAndStable) {
  const int a = Shader::propertyToId("_HeightAmplitude");
  const int b = Shader::propertyToId("_Metalic");
  const int c = Shader::propertyToId("_Metallic");
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(Shader::propertyToId("_HeightAmplitude"), a);
  EXPECT_EQ(Shader::propertyName(b), "_Metalic");
  EXPECT_EQ(Shader::propertyName(0), "");
  EXPECT_EQ(Shader::propertyName(1 << 30), "");
}

TEST(Material, ColourTextureAndFloats) {
  Material m;
  EXPECT_TRUE(near(m.color(), Color::white(), 0.0f));
  EXPECT_EQ(m.mainTexture(), nullptr);
  m.setColor({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_TRUE(near(m.color(), {0.1f, 0.2f, 0.3f, 0.4f}, 0.0f));
  EXPECT_TRUE(near(m.getColor(Shader::propertyToId("_Color")), {0.1f, 0.2f, 0.3f, 0.4f}, 0.0f));
  EXPECT_TRUE(near(m.getColor(Shader::propertyToId("_TopColor")), Color::clear(), 0.0f));

  const auto texture = std::make_shared<Texture2D>(2, 2);
  m.setMainTexture(texture);
  EXPECT_EQ(m.mainTexture(), texture);
  EXPECT_EQ(m.getTexture(Shader::propertyToId("_MainTex")), texture);
  m.setMainTexture(nullptr);
  EXPECT_EQ(m.mainTexture(), nullptr);

  const int height = Shader::propertyToId("_HeightAmplitude");
  EXPECT_FALSE(m.hasProperty(height));
  EXPECT_EQ(m.getFloat(height), 0.0f);
  m.setFloat("_HeightAmplitude", 0.75f);
  EXPECT_TRUE(m.hasProperty(height));
  EXPECT_EQ(m.getFloat(height), 0.75f);
  m.setFloat(height, -2.0f);
  EXPECT_EQ(m.getFloat("_HeightAmplitude"), -2.0f);
}

TEST(Material, CopiesAreIndependent) {
  Material shared;
  shared.setName("Wall");
  shared.setColor(Color::red());
  shared.setFloat("_Smoothness", 0.5f);
  Material copy(shared);
  copy.setColor(Color::blue());
  copy.setFloat("_Smoothness", 0.9f);
  EXPECT_EQ(copy.name(), "Wall");
  EXPECT_TRUE(near(shared.color(), Color::red(), 0.0f));
  EXPECT_EQ(shared.getFloat("_Smoothness"), 0.5f);
  EXPECT_TRUE(near(copy.color(), Color::blue(), 0.0f));
}

}  // namespace
}  // namespace plat
