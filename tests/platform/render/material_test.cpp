/*
 * Checks shader property ids and the materials that store values under them. A name is turned into
 * a stable integer id, and a material keeps colours, textures and floats by that id, so access by
 * name and by id reaches the same value. Materials are built in code, by copying, or from JSON,
 * where bad data gives a null result and a log message.
 */
#include "platform/render/material.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "base/log.hpp"
#include "platform/render/shader.hpp"
#include "platform/render/texture2d.hpp"
#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Shader, PropertyIdsAreDistinctAndStable) {
  const int a = Shader::propertyToId("_HeightAmplitude");
  const int b = Shader::propertyToId("_Metalic");
  // This differs from the name above by one letter and must still get an id of its own.
  const int c = Shader::propertyToId("_Metallic");
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(Shader::propertyToId("_HeightAmplitude"), a);
  EXPECT_EQ(Shader::propertyName(b), "_Metalic");
  // Ids start above 0, so 0 belongs to no property; it and an id that was not handed out give an
  // empty name.
  EXPECT_EQ(Shader::propertyName(0), "");
  EXPECT_EQ(Shader::propertyName(1 << 30), "");
}

TEST(Material, ColourTextureAndFloats) {
  Material m;
  EXPECT_TRUE(near(m.color(), Color::white(), 0.0f));
  EXPECT_EQ(m.mainTexture(), nullptr);
  m.setColor({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_TRUE(near(m.color(), {0.1f, 0.2f, 0.3f, 0.4f}, 0.0f));
  // The main colour is the "_Color" property, so setColor() shows up here too. A colour that was
  // not set reads as clear, not white.
  EXPECT_TRUE(near(m.getColor(Shader::propertyToId("_Color")), {0.1f, 0.2f, 0.3f, 0.4f}, 0.0f));
  EXPECT_TRUE(near(m.getColor(Shader::propertyToId("_TopColor")), Color::clear(), 0.0f));

  const auto texture = std::make_shared<Texture2D>(2, 2);
  m.setMainTexture(texture);
  EXPECT_EQ(m.mainTexture(), texture);
  EXPECT_EQ(m.getTexture(Shader::propertyToId("_MainTex")), texture);
  m.setMainTexture(nullptr);
  EXPECT_EQ(m.mainTexture(), nullptr);

  const int height = Shader::propertyToId("_HeightAmplitude");
  // An unset float reads as 0, so hasProperty() is the way to tell it from one stored as 0.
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
  // The copy takes the name and values but has its own storage, so the edits below must not reach
  // the source.
  Material copy(shared);
  copy.setColor(Color::blue());
  copy.setFloat("_Smoothness", 0.9f);
  EXPECT_EQ(copy.name(), "Wall");
  EXPECT_TRUE(near(shared.color(), Color::red(), 0.0f));
  EXPECT_EQ(shared.getFloat("_Smoothness"), 0.5f);
  EXPECT_TRUE(near(copy.color(), Color::blue(), 0.0f));
}

TEST(Material, FromJsonReadsColourFloatsAndColoursByName) {
  const auto m = Material::fromJson(
      parseJson(
          R"({"color": [0.5, 0.25, 0], "floats": {"_Glossiness": 0.75, "_Metallic": 1, "_Far": 3.4028235e38},
                    "colors": {"_EmissionColor": [0, 1, 0, 0.5]}})")
          .value,
      "Brick");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->name(), "Brick");
  // Three numbers are enough for a colour; a fourth, as in "_EmissionColor", replaces the alpha of
  // 1.
  EXPECT_TRUE(near(m->color(), Color(0.5f, 0.25f, 0, 1), 0.0f)) << "alpha defaults to 1";
  EXPECT_EQ(m->getFloat("_Glossiness"), 0.75f);
  EXPECT_EQ(m->getFloat("_Metallic"), 1.0f);
  // As a double, 3.4028235e38 is slightly above the largest float, yet it rounds to it. A plain
  // range check against that limit would refuse the value.
  EXPECT_EQ(m->getFloat("_Far"), std::numeric_limits<float>::max())
      << "the shortest form of the largest float";
  EXPECT_TRUE(near(m->getColor(Shader::propertyToId("_EmissionColor")), Color(0, 1, 0, 0.5f), 0.0f));
  EXPECT_TRUE(near(Material::fromJson(Json::object(), "Plain")->color(), Color::white(), 0.0f));
}

// The 1e39 case is a valid JSON number but too large for a float, so it gets the same message as a
// string would.
TEST(Material, FromJsonRejectsBadDataNamingTheSource) {
  struct Case {
    const char* json;
    const char* problem;
  };
  for (const Case& c :
       {Case{"[]", "a material is an object"}, Case{R"({"colour": [1, 0, 0]})", "unknown member \"colour\""},
        Case{R"({"color": [1, 0]})", "color must be an array of 3 or 4 numbers"},
        Case{R"({"color": [1, 0, "x"]})", "color must be a number"},
        Case{R"({"floats": [1]})", "\"floats\" must be an object"},
        Case{R"({"floats": {"_A": "high"}})", "floats._A must be a number"},
        Case{R"({"floats": {"_A": 1e39}})", "floats._A must be a number"},
        Case{R"({"colors": {"_B": 1}})", "colors._B must be an array"}}) {
    // A new capture for each case keeps an earlier case's message from satisfying the checks
    // below.
    base::LogCapture log;
    EXPECT_EQ(Material::fromJson(parseJson(c.json).value, "materials/X.material.json"), nullptr) << c.json;
    // The source name leads the message, so a reader of the log can find the faulty material.
    EXPECT_TRUE(log.contains("Material \"materials/X.material.json\": ")) << c.json;
    EXPECT_TRUE(log.contains(c.problem)) << c.json;
  }
}

}  // namespace
}  // namespace plat
