/*
 * Checks what the object searches return and in which order. The global searches list matches by
 * the creation order of what is searched for; the hierarchy searches put a parent before its
 * children. Both skip inactive objects unless the extra argument is true, and both count a derived
 * class as its base. Objects marked as templates stay out of the global search even then.
 */
#include <gtest/gtest.h>

#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/script.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace plat {
namespace {

class Marker : public Script {};
// A search for Marker finds this too, so the tests can tell a base search from an exact one.
class Special : public Marker {};

using FindObjectsTest = testkit::EngineTest;

TEST_F(FindObjectsTest, CreationOrderAndInactiveSkipped) {
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  GameObject& c = GameObject::create("C");
  Marker& onC = c.addComponent<Marker>();
  Special& onA = a.addComponent<Special>();  // created after onC, though its object is older
  Marker& onB = b.addComponent<Marker>();
  // onB itself stays enabled; its object being inactive is enough to hide it from the plain
  // search.
  b.setActive(false);

  EXPECT_EQ(findObjectsOfType<Marker>(), (std::vector<Marker*>{&onC, &onA}));
  EXPECT_EQ(findObjectsOfType<Marker>(true), (std::vector<Marker*>{&onC, &onA, &onB}));
  EXPECT_EQ(findObjectOfType<Marker>(), &onC);
  EXPECT_EQ(findObjectOfType<Special>(), &onA);
  EXPECT_EQ(findObjectsOfType<GameObject>(), (std::vector<GameObject*>{&a, &c}));
  // A Transform comes with its object, so the oldest object has the first one.
  EXPECT_EQ(findObjectOfType<Transform>(true), &a.transform());

  destroy(onC);
  EXPECT_EQ(findObjectOfType<Marker>(), &onC) << "still found until the frame ends";
  frames(1);
  EXPECT_EQ(findObjectOfType<Marker>(), &onA);
}

TEST_F(FindObjectsTest, TemplatesAreNeverFound) {
  {
    WakeBatch batch;
    GameObject& tpl = GameObject::create("Template");
    tpl.addComponent<Marker>();
    SceneRegistry::markAsTemplate(tpl);
  }
  // Inactive objects are included here, so the template is missing because of its mark and not
  // because it is inactive.
  EXPECT_EQ(findObjectOfType<Marker>(true), nullptr);
}

TEST_F(FindObjectsTest, HierarchySearchesArePreOrder) {
  // child() moves down to a new object and up() moves back, while add() and active() act on the
  // current one. The Marker of A is therefore added after that of A1, and finding A first shows
  // that the tree decides the order, not creation. build() returns the root although the builder
  // stands at C.
  GameObject& root = testkit::SceneBuilder("Root")
                         .add<Marker>()
                         .child("A")
                         .child("A1")
                         .add<Marker>()
                         .up()
                         .add<Marker>()
                         .up()
                         .child("B")
                         .active(false)
                         .add<Marker>()
                         .up()
                         .child("C")
                         .add<Special>()
                         .build();
  std::vector<std::string> names;
  for (Marker* m : root.getComponentsInChildren<Marker>()) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "A1", "C"})) << "parent before children, B skipped";
  names.clear();
  for (Marker* m : root.getComponentsInChildren<Marker>(true)) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "A1", "B", "C"}));

  GameObject& a1 = root.transform().find("A/A1")->gameObject();
  // The search goes from A1 through A to Root; the Special sits on C, in another branch.
  EXPECT_EQ(a1.getComponentInParent<Special>(), nullptr);
  // The object itself is looked at first, so A1's own Marker wins over those of A and Root.
  EXPECT_EQ(&a1.getComponentInParent<Marker>()->gameObject(), &a1);
  GameObject& b = root.transform().find("B")->gameObject();
  EXPECT_EQ(b.getComponentInParent<Marker>(), root.getComponent<Marker>()) << "inactive B itself is skipped";
  EXPECT_EQ(b.getComponentInParent<Marker>(true), b.getComponent<Marker>());
  // B has a Marker, but B is inactive and the search starts with B itself.
  EXPECT_EQ(b.getComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Special>()->name(), "C");
}

TEST_F(FindObjectsTest, ComponentsListInAddOrder) {
  GameObject& go = GameObject::create("A");
  Marker& first = go.addComponent<Marker>();
  Special& second = go.addComponent<Special>();
  EXPECT_EQ(go.getComponents<Marker>(), (std::vector<Marker*>{&first, &second}));
  // The Transform takes index 0, which leaves 1 and 2 for the added components and makes 3 the
  // first index past the end.
  EXPECT_EQ(&go.componentAt(0), &go.transform());
  EXPECT_THROW(go.componentAt(3), PlatformError);
  // The object already has its Transform, and a second one is refused.
  EXPECT_THROW(go.addComponent<Transform>(), PlatformError);
}

}  // namespace
}  // namespace plat
