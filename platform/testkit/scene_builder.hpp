#pragma once
// Builds a hierarchy of scene objects in code, the way a scene load does: all of
// it is created first and woken when build() returns (all awakes before any
// start). For tests of libraries that need a small scene.
//
//   GameObject& root = SceneBuilder("Root")
//       .add<Mover>([](Mover& m) { m.speed = 2; })
//       .child("Arm").at({0, 1, 0})
//         .child("Hand").add<Grip>().up()
//       .up()
//       .child("Off").active(false)
//       .build();

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace plat::testkit {

class SceneBuilder {
 public:
  explicit SceneBuilder(std::string rootName);

  /// A new child of the current object; it becomes the current object.
  SceneBuilder& child(std::string name);
  /// Back to the current object's parent.
  SceneBuilder& up();

  template <class T>
  SceneBuilder& add(const std::function<void(T&)>& setUp = {}) {
    T& component = current().addComponent<T>();
    if (setUp) setUp(component);
    return *this;
  }

  SceneBuilder& at(Vector3 localPosition);
  SceneBuilder& rotated(Quaternion localRotation);
  SceneBuilder& scaled(Vector3 localScale);
  SceneBuilder& active(bool activeSelf);
  SceneBuilder& layer(int layer);
  SceneBuilder& tag(std::string_view tag);

  /// The object being built.
  GameObject& current() const;

  /// Ends the build and wakes everything; returns the root.
  GameObject& build();

 private:
  std::unique_ptr<WakeBatch> batch_;
  Ref<GameObject> root_;
  std::vector<Ref<GameObject>> path_;
};

}  // namespace plat::testkit
