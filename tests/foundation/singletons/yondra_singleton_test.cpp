/*
 * Drives singletons that come into being on the first Instance() call, with one small class for
 * each way of finding, making or failing to make the instance. Each class describes its way in
 * SingletonAttribute(), whose flag also decides whether the object outlives its scene. The fixture
 * writes a prefab to a temporary asset folder and registers its component before a test runs. The
 * tests then compare pointers, object names and scenes across a simulated scene change, and read
 * the log to tell the failures apart.
 */
#include "foundation/singletons/yondra_singleton.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/resources.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/foundation/foundation_test.hpp"

namespace {

namespace fs = std::filesystem;
using NuvakLib::Core::YondraSingleton;
using NuvakLib::Core::YondraSingletonAttribute;
using Type = YondraSingletonAttribute::Type;

// Kept across scene loads, made on a new object (the haptics service's kind).
class KeptService : public YondraSingleton<KeptService> {
 public:
  // The false flag keeps the object across scene loads, which the tests see as membership of
  // keptScene; ScenePool passes true and is destroyed with its scene.
  static YondraSingletonAttribute SingletonAttribute() {
    return {Type::CreateOnNewGameObject, false, "KeptService"};
  }
  // Static, so it counts OnAwake over all instances, including one that has since been destroyed.
  static inline int awakes = 0;

 protected:
  void OnAwake() override { ++awakes; }
};

// Bound to its scene (the template pools' kind).
class ScenePool : public YondraSingleton<ScenePool> {
 public:
  static YondraSingletonAttribute SingletonAttribute() { return {Type::CreateOnNewGameObject, true, ""}; }
};

// Found in the scene first, else made.
class FoundOrMade : public YondraSingleton<FoundOrMade> {
 public:
  static YondraSingletonAttribute SingletonAttribute() {
    return {std::vector<Type>{Type::ExistsInScene, Type::CreateOnNewGameObject}, true, ""};
  }
};

// There is no second kind to fall back on, so a failed scene search ends in null and a logged
// message.
class OnlyInScene : public YondraSingleton<OnlyInScene> {
 public:
  static YondraSingletonAttribute SingletonAttribute() { return {Type::ExistsInScene, false, ""}; }
};

// Its load path is rejected as invalid, a different failure from MissingResource, whose path is
// accepted but yields no prefab.
class NoPath : public YondraSingleton<NoPath> {
 public:
  static YondraSingletonAttribute SingletonAttribute() { return {Type::LoadedFromResources, true, ""}; }
};

class FromResources : public YondraSingleton<FromResources> {
 public:
  static YondraSingletonAttribute SingletonAttribute() {
    return {Type::LoadedFromResources, true, "Singletons/FromResources"};
  }
  // The prefab file sets 7, so a remaining 0 would show that the field was not loaded.
  int value = 0;
  template <class V>
  void fields(V& v) {
    // This key must match the one in the prefab JSON, or the stored value does not reach the
    // member.
    v("value", value);
  }
};

// SetUp writes no prefab under this path, so the load comes back with nothing.
class MissingResource : public YondraSingleton<MissingResource> {
 public:
  static YondraSingletonAttribute SingletonAttribute() {
    return {Type::LoadedFromResources, true, "Nowhere"};
  }
};

// Leaving out SingletonAttribute() still compiles; the lack shows only at run time, as null and a
// logged message.
class NoAttribute : public YondraSingleton<NoAttribute> {};

// Cannot be made by addComponent: no default constructor.
class Unmakeable : public YondraSingleton<Unmakeable> {
 public:
  explicit Unmakeable(int) {}
  static YondraSingletonAttribute SingletonAttribute() { return {Type::CreateOnNewGameObject, true, ""}; }
};

class YondraSingletonTest : public NuvakLib::test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The test name and process id keep tests that run in parallel out of each other's folder.
    assets = fs::temp_directory_path() /
             ("foundation_singleton_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
              std::to_string(::getpid()));
    // Clears what a run that ended before TearDown may have left under the same name.
    fs::remove_all(assets);
    fs::create_directories(assets / "resources" / "Singletons");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything loads it. Its "type" must equal the name registered with ComponentRegistry below.
    std::ofstream(assets / "resources" / "Singletons" / "FromResources.prefab.json")
        << R"({"name": "Window", "components": [{"type": "FromResources", "value": 7}]})";
    plat::AssetFolder::setPath(assets);
    plat::ComponentRegistry::add<FromResources>("FromResources");
    // The counter is static and would otherwise carry over from an earlier test in the same
    // process.
    KeptService::awakes = 0;
  }
  void TearDown() override {
    FoundationTest::TearDown();
    fs::remove_all(assets);
  }
  // Acts out a scene change in two steps: objects outside the kept scene are unloaded, then a new
  // scene begins that receives what the test builds next.
  static void LoadNextScene() {
    plat::SceneRegistry::unloadAllExceptKept();
    plat::SceneRegistry::beginScene("Next");
  }
  int ErrorCount() const {
    int n = 0;
    // This method is const while log() needs a non-const fixture, hence the cast; the lines are
    // only read.
    for (const auto& line : const_cast<YondraSingletonTest*>(this)->log().lines())
      if (line.level == base::LogLevel::Error) ++n;
    return n;
  }

  fs::path assets;
};

TEST_F(YondraSingletonTest, KeptInstanceIsCreatedOnceAndSurvivesSceneLoads) {
  EXPECT_FALSE(KeptService::InstanceExists());
  KeptService* first = KeptService::Instance();
  ASSERT_NE(first, nullptr);
  // The second call must hand back the stored instance: same pointer, one OnAwake and one
  // component in the scene.
  EXPECT_EQ(KeptService::Instance(), first);
  EXPECT_EQ(KeptService::awakes, 1);
  EXPECT_EQ(first->gameObject().name(), "KeptService Singleton");
  EXPECT_EQ(plat::findObjectsOfType<KeptService>().size(), 1u);
  EXPECT_EQ(first->gameObject().scene(), plat::SceneRegistry::keptScene);
  LoadNextScene();
  EXPECT_TRUE(KeptService::InstanceExists());
  EXPECT_EQ(KeptService::Instance(), first);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(YondraSingletonTest, SceneBoundInstanceDiesWithItsScene) {
  // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
  // where a raw pointer would dangle.
  plat::Ref<ScenePool> first = ScenePool::Instance();
  ASSERT_TRUE(first);
  EXPECT_NE(first->gameObject().scene(), plat::SceneRegistry::keptScene);
  LoadNextScene();
  EXPECT_FALSE(first);
  EXPECT_FALSE(ScenePool::InstanceExists());
  // The lost instance is not handed out again; asking once more builds a replacement, still the
  // only one of its type.
  ScenePool* second = ScenePool::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject().name(), "ScenePool Singleton");
  EXPECT_EQ(plat::findObjectsOfType<ScenePool>().size(), 1u);
}

TEST_F(YondraSingletonTest, DuplicateDestroysItsOwnObjectWhenItWakes) {
  KeptService* first = KeptService::Instance();
  plat::GameObject& placed = plat::testkit::SceneBuilder("Placed").add<KeptService>().build();
  plat::Ref<plat::GameObject> placedRef(placed);
  // One frame runs before the check so that a deferred destruction has taken effect.
  frames(1);
  EXPECT_FALSE(placedRef);
  EXPECT_EQ(KeptService::Instance(), first);
  // Still 1: the duplicate is dropped without reaching OnAwake, so a derived class never
  // initialises twice.
  EXPECT_EQ(KeptService::awakes, 1);
}

TEST_F(YondraSingletonTest, PlacedComponentBecomesTheInstanceWhenItWakesFirst) {
  // The built component registers itself on waking, so Instance() has nothing to create and the
  // object count stays at one. The placed object is moved to the kept scene just like a created
  // one.
  plat::GameObject& placed = plat::testkit::SceneBuilder("Placed").add<KeptService>().build();
  EXPECT_EQ(KeptService::Instance(), placed.getComponent<KeptService>());
  EXPECT_EQ(placed.scene(), plat::SceneRegistry::keptScene);
  EXPECT_EQ(plat::findObjectsOfType<KeptService>().size(), 1u);
}

TEST_F(YondraSingletonTest, LaterKindsAreTriedSilently) {
  FoundOrMade* made = FoundOrMade::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "FoundOrMade Singleton");
  // The scene search failed before creation succeeded, but a failed kind is not an error while a
  // later one can still deliver.
  EXPECT_EQ(ErrorCount(), 0);
  // Drops the instance made above, as it is bound to its scene; otherwise Instance() would return
  // it and not the placed component.
  LoadNextScene();
  plat::GameObject& placed = plat::testkit::SceneBuilder("Placed").add<FoundOrMade>().build();
  EXPECT_EQ(FoundOrMade::Instance(), placed.getComponent<FoundOrMade>());
}

TEST_F(YondraSingletonTest, ExistsInSceneFindsOnlyActiveObjects) {
  plat::testkit::SceneBuilder("Hidden").add<OnlyInScene>().active(false).build();
  EXPECT_EQ(OnlyInScene::Instance(), nullptr);
  EXPECT_TRUE(log().contains("Cannot find an object with a OnlyInScene .  Please add one to the scene."));
}

TEST_F(YondraSingletonTest, LoadedFromResourcesCopiesTheTemplate) {
  FromResources* window = FromResources::Instance();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->value, 7);
  // "Window" comes from the prefab JSON and the suffix marks an instantiated copy. The next check
  // confirms that the instance is not the loaded template itself, so changing it leaves the
  // template alone.
  EXPECT_EQ(window->gameObject().name(), "Window(Clone)");
  EXPECT_NE(window, plat::Resources::load<FromResources>("Singletons/FromResources"));
  EXPECT_EQ(FromResources::Instance(), window);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(YondraSingletonTest, CreationFailuresAreLoggedAndRetried) {
  EXPECT_EQ(NoPath::Instance(), nullptr);
  EXPECT_TRUE(log().contains(
      "YondraSingletonAttribute.resourcesLoadPath is not a valid Resources location in NoPath"));
  // A failure is not remembered: the second call tries again and logs again, which makes the count
  // 2.
  EXPECT_EQ(NoPath::Instance(), nullptr);
  EXPECT_EQ(log().count("is not a valid Resources location"), 2);

  EXPECT_EQ(MissingResource::Instance(), nullptr);
  EXPECT_TRUE(
      log().contains("Failed to load prefab with MissingResource component attached to it from folder "
                     "Resources/Nowhere.  Please add a prefab with the component to that location, or "
                     "update the location."));

  EXPECT_EQ(NoAttribute::Instance(), nullptr);
  EXPECT_TRUE(log().contains("Cannot find YondraSingleton attribute on NoAttribute"));

  EXPECT_EQ(Unmakeable::Instance(), nullptr);
  EXPECT_TRUE(log().contains(
      "Failed to add component of Unmakeableto new gameobject.  Please check your memory constraints."));
  // The object exists before its component is added, so a failed add leaves something to clean up.
  // Searching for Transforms finds such a leftover even though it lacks the wanted component.
  frames(1);
  EXPECT_TRUE(plat::findObjectsOfType<plat::Transform>().empty());  // the new object was destroyed again
}

}  // namespace
