/*
 * Creates objects while a WakeBatch is held, with path_ as the stack from the root to the current
 * object. child() pushes onto it, up() pops from it, and the setters act on its top. build()
 * empties the stack and releases the batch, after which further building calls throw.
 */
#include "platform/testkit/scene_builder.hpp"

#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/platform_error.hpp"

namespace plat::testkit {

SceneBuilder::SceneBuilder(std::string rootName) : batch_(std::make_unique<WakeBatch>()) {
  GameObject& root = GameObject::create(std::move(rootName));
  root_ = root;
  path_.push_back(root_);
  // Recorded first, so the batch wakes the whole tree in hierarchy order.
  detail::Lifecycle::activate(root);
}

GameObject& SceneBuilder::current() const {
  if (path_.empty()) throw PlatformError("SceneBuilder: the build has ended");
  return *path_.back();
}

SceneBuilder& SceneBuilder::child(std::string name) {
  GameObject& parent = current();
  GameObject& object = GameObject::create(std::move(name));
  object.transform().setParent(&parent.transform(), false);
  path_.emplace_back(object);
  return *this;
}

SceneBuilder& SceneBuilder::up() {
  // The root stays at the bottom of the stack: from Root, Arm one up() leaves Root, and a second
  // one throws.
  if (path_.size() <= 1) throw PlatformError("SceneBuilder::up: already at the root");
  path_.pop_back();
  return *this;
}

SceneBuilder& SceneBuilder::at(Vector3 localPosition) {
  current().transform().setLocalPosition(localPosition);
  return *this;
}

SceneBuilder& SceneBuilder::rotated(Quaternion localRotation) {
  current().transform().setLocalRotation(localRotation);
  return *this;
}

SceneBuilder& SceneBuilder::scaled(Vector3 localScale) {
  current().transform().setLocalScale(localScale);
  return *this;
}

SceneBuilder& SceneBuilder::active(bool activeSelf) {
  current().setActive(activeSelf);
  return *this;
}

SceneBuilder& SceneBuilder::layer(int layer) {
  current().setLayer(layer);
  return *this;
}

SceneBuilder& SceneBuilder::tag(std::string_view tag) {
  current().setTag(tag);
  return *this;
}

GameObject& SceneBuilder::build() {
  GameObject& root = *root_;
  path_.clear();
  // Releasing the batch wakes the tree. The unique_ptr also releases it when a builder is
  // destroyed without build().
  batch_.reset();
  return root;
}

}  // namespace plat::testkit
