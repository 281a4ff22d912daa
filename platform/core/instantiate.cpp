/*
 * Clones an object with its subtree, points references inside the copy at the copy, places it and
 * then activates it. The public overloads only fill in a placement and a fresh clone map;
 * cloneTree does the work, and instantiateComponent uses the same map to find the copied
 * counterpart of its component. The order in cloneTree matters: check, copy, remap, place, refresh
 * activity.
 */
#include "platform/core/instantiate.hpp"

#include <unordered_map>

#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/field_visitor.hpp"
#include "platform/core/platform_error.hpp"
#include "platform/core/wake_batch.hpp"

namespace plat {

namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

// Points every declared reference into the original hierarchy at the copy.
class RemapVisitor final : public FieldVisitor {
 public:
  explicit RemapVisitor(const CloneMap& map) : map_(map) {}
  // Null references and targets outside the cloned tree are left as they are.
  void visitRef(std::string_view, UntypedRef& ref, const RefType&) override {
    if (Object* target = ref.object()) {
      auto it = map_.find(target);
      if (it != map_.end()) ref.assign(it->second);
    }
  }

 private:
  const CloneMap& map_;
};

// Runs over the whole tree before anything is copied, so a refusal leaves no partial clone behind.
void requireCopyable(const GameObject& object) {
  for (int i = 0; i < object.componentCount(); ++i) {
    const ComponentType& type = object.componentAt(i).componentType();
    if (!type.copyable())
      throw PlatformError("instantiate: " + type.name() + " on " + object.name() + " cannot be copied");
  }
  for (int i = 0; i < object.transform().childCount(); ++i)
    requireCopyable(object.transform().getChild(i).gameObject());
}

void remapTree(GameObject& copy, RemapVisitor& remap) {
  for (int i = 0; i < copy.componentCount(); ++i) {
    Component& c = copy.componentAt(i);
    c.componentType().visitFields(c, remap);
  }
  for (int i = 0; i < copy.transform().childCount(); ++i)
    remapTree(copy.transform().getChild(i).gameObject(), remap);
}

GameObject& cloneTree(const GameObject& original, const detail::InstantiatePlacement& p, CloneMap& map) {
  if (!original.alive())
    throw MissingReferenceError("instantiate: the original GameObject has been destroyed");
  requireCopyable(original);
  // Holds back waking at least until this scope ends, so scripts wake with their references
  // remapped and the pose set.
  WakeBatch batch;
  GameObject& root = detail::Lifecycle::copyTree(original, nullptr, map);
  root.setName(original.name() + "(Clone)");
  RemapVisitor remap(map);
  // Needs the complete map, since a reference may point at an object copied later than its holder.
  remapTree(root, remap);

  Transform& t = root.transform();
  const Transform& from = original.transform();
  if (p.parent != nullptr) {
    t.setParent(p.parent, false);
    if (p.worldSpace && !p.hasPose) t.setPositionAndRotation(from.position(), from.rotation());
  } else if (!p.hasPose) {
    // Without a parent the copy is a root, so the original's world pose becomes its local one: an
    // original at local x 2 under an unrotated, unscaled parent at x 10 gives 12. Scale is not
    // touched here.
    t.setLocalPosition(from.position());
    t.setLocalRotation(from.rotation());
  }
  if (p.hasPose) t.setPositionAndRotation(p.position, p.rotation);
  detail::Lifecycle::refreshActive(root);
  return root;
}

}  // namespace

GameObject& instantiate(const GameObject& original) {
  CloneMap map;
  return cloneTree(original, {}, map);
}

GameObject& instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
  detail::InstantiatePlacement p;
  p.parent = parent;
  p.worldSpace = instantiateInWorldSpace;
  CloneMap map;
  return cloneTree(original, p, map);
}

GameObject& instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  detail::InstantiatePlacement p;
  p.parent = parent;
  p.hasPose = true;
  p.position = position;
  p.rotation = rotation;
  CloneMap map;
  return cloneTree(original, p, map);
}

namespace detail {

Component& instantiateComponent(const Component& original, const InstantiatePlacement& placement) {
  if (!original.alive())
    throw MissingReferenceError("instantiate: the original component has been destroyed");
  CloneMap map;
  cloneTree(original.gameObject(), placement, map);
  return static_cast<Component&>(*map.at(&original));
}

}  // namespace detail

}  // namespace plat
