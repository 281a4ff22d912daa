/*
 * Tests layer and tag lookups, loading a project file, and rejecting bad ones. A load applies as a
 * whole or not at all, and a failure logs the file and the problem. Values also reach other
 * classes: the fixed timestep shows up in Time, and the loaded tags decide which ones a GameObject
 * accepts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/game_object.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/time.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

using ProjectSettingsTest = testkit::EngineTest;

TEST_F(ProjectSettingsTest, BuiltInsAndLookups) {
  EXPECT_EQ(ProjectSettings::nameToLayer("Default"), 0);
  EXPECT_EQ(ProjectSettings::nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(ProjectSettings::nameToLayer("UI"), 5);
  EXPECT_EQ(ProjectSettings::nameToLayer("Destructable"), -1);
  EXPECT_EQ(ProjectSettings::nameToLayer(""), -1) << "unnamed layers are not found by an empty name";
  EXPECT_EQ(ProjectSettings::layerToName(4), "Water");
  // An unnamed layer and an index out of range both give an empty string. 32 is one past the last
  // index, 31.
  EXPECT_EQ(ProjectSettings::layerToName(3), "");
  EXPECT_EQ(ProjectSettings::layerToName(32), "");
  EXPECT_TRUE(ProjectSettings::hasTag("MainCamera"));
}

TEST_F(ProjectSettingsTest, LoadsTheProjectFile) {
  auto file = std::filesystem::temp_directory_path() / "plat_core_project_test.json";
  {
    // The inner scope closes the stream, so the text is flushed to disk before load() reads it.
    std::ofstream out(file);
    out << R"({"layers": {"8": "Destructable", "31": "Last"}, "tags": ["Coin", "MainCamera"],
               "fixedTimestep": 0.01, "gravity": [0, -20, 0], "screenSize": [720, 1280], "startScene": "Preload"})";
  }
  ASSERT_TRUE(ProjectSettings::load(file));
  std::filesystem::remove(file);
  EXPECT_EQ(ProjectSettings::nameToLayer("Destructable"), 8);
  EXPECT_EQ(ProjectSettings::layerToName(31), "Last");
  EXPECT_EQ(ProjectSettings::nameToLayer("Default"), 0) << "built-ins stay";
  // The file lists a tag that is already built in; merging must not store it twice.
  EXPECT_EQ(std::count(ProjectSettings::tags().begin(), ProjectSettings::tags().end(), "MainCamera"), 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
  EXPECT_EQ(ProjectSettings::gravity().y, -20.0f);
  EXPECT_EQ(ProjectSettings::screenSize().x, 720);
  EXPECT_EQ(ProjectSettings::startScene(), "Preload");

  GameObject& go = GameObject::create("C");
  go.setTag("Coin");
  EXPECT_EQ(go.tag(), "Coin");
  // An undefined tag is refused and the old one kept. Layer 32 below is treated the same way, so
  // the layer stays 0.
  go.setTag("Missing");
  EXPECT_EQ(go.tag(), "Coin");
  EXPECT_TRUE(log().contains("\"Missing\" is not defined"));
  go.setLayer(32);
  EXPECT_EQ(go.layer(), 0);
}

TEST_F(ProjectSettingsTest, BadFilesAreLoggedAndChangeNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The sixth entry has a valid layer ahead of a bad timestep. If members were applied as they are
  // read, "Destructable" would exist after the loop, which the check below it rules out.
  const Case cases[] = {
      {"{", "is not valid JSON"},
      {"[1]", "not a JSON object"},
      {R"({"layer": {}})", "unknown member \"layer\""},
      {R"({"layers": {"40": "X"}})", "\"40\" is not a layer index"},
      {R"({"layers": {"8": 3}})", "is not a string"},
      {R"({"layers": {"8": "Destructable"}, "fixedTimestep": 0})", "\"fixedTimestep\" must be"},
      {R"({"gravity": [0, 1]})", "\"gravity\" must be"},
      {R"({"screenSize": [0, 10]})", "\"screenSize\" must be"},
  };
  for (const Case& c : cases) {
    // Clearing keeps a message from an earlier case from satisfying this one.
    log().clear();
    // The text is parsed directly; the path serves to name the source in messages.
    EXPECT_FALSE(ProjectSettings::loadFromText(c.text, "assets/project.json")) << c.text;
    EXPECT_TRUE(log().contains(c.message)) << c.text;
    EXPECT_TRUE(log().contains("assets/project.json")) << c.text;
  }
  EXPECT_EQ(ProjectSettings::nameToLayer("Destructable"), -1) << "a failed load changes nothing";
  EXPECT_FALSE(ProjectSettings::load("/nonexistent/project.json"));
  EXPECT_TRUE(log().contains("cannot read /nonexistent/project.json"));
}

}  // namespace
}  // namespace plat
