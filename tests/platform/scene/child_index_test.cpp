// Paths found through the index are those Transform::find finds.

#include "platform/scene/detail/child_index.hpp"

#include <gtest/gtest.h>

#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace plat::detail {
namespace {

using ChildIndexTest = testkit::EngineTest;

TEST_F(ChildIndexTest, FindsWhatTransformFindFinds) {
  // Root gets A and a child with an empty name. A holds two children named B, of which only the
  // second has a child X; the nameless one holds Y.
  GameObject& root = testkit::SceneBuilder("Root")
                         .child("A")
                         .child("B")
                         .up()
                         .child("B")
                         .child("X")
                         .up()
                         .up()
                         .up()
                         .child("")
                         .child("Y")
                         .build();
  ChildIndex index;
  // The list mixes plain paths with empty segments, missing names and the root's own name, where
  // splitting a path easily goes wrong.
  for (const char* path :
       {"", "A", "A/B", "A/B/X", "A/", "/Y", "/", "A//B", "Missing", "A/Missing", "Root"}) {
    EXPECT_EQ(index.find(root.transform(), path), root.transform().find(path)) << path;
  }
  ASSERT_NE(index.find(root.transform(), "A/B"), nullptr);
  // Having no children identifies the first B, since the second one holds X.
  EXPECT_EQ(index.find(root.transform(), "A/B")->childCount(), 0) << "the first of two children named B";

  root.transform().find("A")->gameObject().setName("Renamed");
  // The index was filled under the old name, so it is cleared before it is asked again.
  index.clear();
  EXPECT_EQ(index.find(root.transform(), "A"), nullptr);
  EXPECT_EQ(index.find(root.transform(), "Renamed/B"), root.transform().find("Renamed/B"));
}

}  // namespace
}  // namespace plat::detail
