/*
 * Checks what Resources hands back for a bare name: an object template, a typed asset or a whole
 * text. The tests write their files through the fixture first and then load them by name without
 * folder or extension. A template comes back as one shared dormant object in a scene of its own,
 * and instantiate() makes the live copy from it, while assets come back as shared pointers. A name
 * without a usable file gives an empty result and no log line; a file that is there but cannot be
 * read gives an empty result and one log line.
 */
#include "platform/scene/resources.hpp"

#include <gtest/gtest.h>

#include "platform/core/instantiate.hpp"
#include "platform/core/scene_registry.hpp"
#include "tests/platform/scene/scene_test_fixture.hpp"

namespace plat::test {
namespace {

using ResourcesTest = SceneTest;

TEST_F(ResourcesTest, TemplatesLoadOnceAndStayDormantUntilInstantiated) {
  write("resources/LoadingPopup.prefab.json", R"({"name": "LoadingPopup",
    "components": [{"type": "Holder", "label": "popup"}], "children": [{"name": "Bar"}]})");
  GameObject* popup = Resources::load("LoadingPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "LoadingPopup");
  EXPECT_EQ(popup->scene(), SceneRegistry::templatesScene);
  EXPECT_EQ(Resources::load("LoadingPopup"), popup);
  Holder* holder = Resources::load<Holder>("LoadingPopup");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(&holder->gameObject(), popup);
  EXPECT_FALSE(holder->awoken());
  EXPECT_EQ(findObjectOfType<Holder>(true), nullptr) << "a template is never found";
  EXPECT_EQ(Resources::load<Marker>("LoadingPopup"), nullptr);

  // Cloning through a component copies its whole object, the child Bar included, and returns the
  // copy's own Holder. The copy wakes inside the call, so its calls can be checked before a frame
  // has run.
  Holder& copy = instantiate(*holder);
  EXPECT_TRUE(copy.awoken());
  EXPECT_EQ(calls(), (std::vector<std::string>{"popup:awake", "popup:onEnable"}));
  EXPECT_EQ(copy.gameObject().transform().find("Bar")->gameObject().name(), "Bar");
  frames(1);
  EXPECT_NE(Resources::load("LoadingPopup"), nullptr) << "templates survive frames";
}

TEST_F(ResourcesTest, AssetsAreSharedAndTextsReadWhole) {
  write("resources/DefLevelList.asset.json", R"({"levels": ["", "Level01", "Level02", "Level03"]})");
  write("resources/Translations.tsv", "id\ten\tfr\nhello\tHello\tBonjour\n");
  const std::shared_ptr<LevelList> levels = Resources::load<LevelList>("DefLevelList");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->levels, (std::vector<std::string>{"", "Level01", "Level02", "Level03"}));
  EXPECT_EQ(levels->name(), "DefLevelList");
  EXPECT_EQ(Resources::load<LevelList>("DefLevelList"), levels);
  EXPECT_EQ(Resources::loadText("Translations"), "id\ten\tfr\nhello\tHello\tBonjour\n");
}

TEST_F(ResourcesTest, MissesAreSilentAndBadFilesAreLogged) {
  write("secret.prefab.json", R"({"name": "Secret"})");
  write("resources/Cut", R"({"name": "Cut"})");  // what a NUL would cut "Cut\0.prefab.json" to
  using namespace std::string_view_literals;
  // The sv suffix keeps the literal's full length, so the NUL at the end of the last path reaches
  // the loader instead of ending the string early.
  for (std::string_view path : {"FakeInterAdPopup"sv, "../secret"sv, "/etc/passwd"sv, ""sv, "Cut\0"sv}) {
    EXPECT_EQ(Resources::load(path), nullptr) << path;
    EXPECT_EQ(Resources::load<LevelList>(path), nullptr) << path;
    EXPECT_EQ(Resources::loadText(path), std::nullopt) << path;
  }
  EXPECT_TRUE(log().lines().empty());

  write("resources/DevWindow.prefab.json",
        R"({"name": "DevWindow", "components": [{"type": "Holder", "lable": 1}]})");
  write("resources/Bad.asset.json", R"({"levels": "Level01"})");
  // 1e400 is beyond the range of a double, so this file fails in the parser, before the type of
  // the list's elements matters.
  write("resources/Huge.asset.json", R"({"levels": [1e400]})");
  EXPECT_EQ(Resources::load("DevWindow"), nullptr);
  EXPECT_EQ(Resources::load<LevelList>("Bad"), nullptr);
  EXPECT_EQ(Resources::load<LevelList>("Huge"), nullptr);
  // Asserted because the lines are indexed below; they stand in the order of the three failed
  // loads.
  ASSERT_EQ(log().lines().size(), 3u);
  EXPECT_NE(
      log().lines()[0].text.find("resources/DevWindow.prefab.json: /components/0/lable: unknown member"),
      std::string::npos)
      << log().lines()[0].text;
  EXPECT_NE(log().lines()[1].text.find("resources/Bad.asset.json: /levels: expected an array"),
            std::string::npos)
      << log().lines()[1].text;
  EXPECT_NE(log().lines()[2].text.find("resources/Huge.asset.json: malformed JSON: number overflow"),
            std::string::npos)
      << log().lines()[2].text;
  EXPECT_TRUE(findObjectsOfType<Transform>(true).empty()) << "nothing of the bad template is left";
}

}  // namespace
}  // namespace plat::test
