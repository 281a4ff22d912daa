/*
 * Owns the scene objects and makes the script and component calls in their proper order. Objects
 * enter through adopt, are woken by wakeTree once active, and from then on their scripts are
 * reached through scripts_, which is kept in awake order. Destroying runs the last calls and moves
 * the memory to the dead lists, where it stays until releaseMemory. Calls can re-enter nearly
 * every step, so flags are set before the call they belong to, loops go by index, and removed
 * entries become null slots that are compacted later.
 */
#include "platform/core/detail/lifecycle.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "base/log.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/detail/routine_runner.hpp"
#include "platform/core/player.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/time.hpp"

namespace plat::detail {

namespace {

// A failing script call is logged and the frame goes on, as in any engine.
template <class F>
void guarded(const Component& component, const char* what, F&& call) {
  // Only std::exception and classes derived from it are caught; anything else thrown passes
  // through to the caller.
  try {
    call();
  } catch (const std::exception& e) {
    base::Log::error(std::string(component.typeName()) + "." + what + " on " + component.gameObject().name() +
                     " failed: " + e.what());
  }
}

}  // namespace

GameObject& Lifecycle::adopt(std::unique_ptr<GameObject> object) {
  // The index lets destroyObjectNow take the object out of the store without a search. It stays
  // valid because slots are nulled, not erased, until releaseMemory renumbers them.
  object->storeIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  return *objects_.back();
}

GameObject& Lifecycle::makeObject(std::string name) {
  auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
  object->scene_ = SceneRegistry::activeScene();
  return adopt(std::move(object));
}

Component& Lifecycle::attach(GameObject& object, std::unique_ptr<Component> component,
                             const ComponentType& type) {
  component->gameObject_ = &object;
  component->type_ = &type;
  Component& added = *component;
  object.components_.push_back(std::move(component));
  // The first component attached to an object is taken as its Transform, with an unchecked cast,
  // so a Transform must be attached before anything else.
  if (object.transform_ == nullptr) object.transform_ = static_cast<Transform*>(&added);
  return added;
}

GameObject& Lifecycle::copyTree(const GameObject& original, Transform* parentCopy,
                                std::unordered_map<const Object*, Object*>& map) {
  // Copies parents before children and records each original with its copy in the map, objects and
  // components alike. Nothing is woken here.
  GameObject& copy = makeObject(original.name_);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  // Starts inactive whatever the original was, so that a later refreshActive sees a change and
  // wakes the copy.
  copy.activeInHierarchy_ = false;
  copy.setHideFlags(original.hideFlags());
  map.emplace(&original, &copy);
  // Cloning in list order puts the Transform first again, as attach requires.
  for (const auto& c : original.components_)
    map.emplace(c.get(), &attach(copy, c->type_->clone(*c), *c->type_));
  if (parentCopy != nullptr) {
    copy.transform_->attach(parentCopy, parentCopy->childCount());
    // makeObject chose the active scene; a copy below a parent belongs to the parent's scene
    // instead.
    copy.scene_ = parentCopy->gameObject().scene_;
  }
  for (const Transform* child : original.transform_->children_)
    copyTree(child->gameObject(), copy.transform_, map);
  return copy;
}

void Lifecycle::setScene(GameObject& object, int scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform_->children_) setScene(child->gameObject(), scene);
}

// --- activation -------------------------------------------------------------

void Lifecycle::activate(GameObject& object) {
  if (batchDepth_ > 0) {
    batched_.emplace_back(object);
    return;
  }
  wakeTree(object);
}

void Lifecycle::componentAdded(Component& component) {
  GameObject& object = *component.gameObject_;
  // An inactive object needs nothing now: wakeTree reaches the new component when the object
  // becomes active.
  if (!object.activeInHierarchy_ || object.destroying_ || isTemplate(object)) return;
  // Only the new component: the others are awake already, or being woken by a
  // call further up (an awake that adds a component must finish before its onEnable).
  if (batchDepth_ > 0)
    batched_.emplace_back(object);
  else
    wakeComponent(component);
}

void Lifecycle::wakeTree(GameObject& object) {
  if (!object.activeInHierarchy_ || object.destroying_ || isTemplate(object)) return;
  // Index loops: a call may add components or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    // Components that are already awake and enabled pass through without a call, so waking the
    // same tree twice is harmless.
    wakeComponent(*object.components_[i]);
    // The call may have deactivated or destroyed the object; its remaining components and its
    // children must then stay asleep.
    if (!object.activeInHierarchy_ || object.destroying_) return;
  }
  auto& children = object.transform_->children_;
  for (std::size_t i = 0; i < children.size(); ++i) wakeTree(children[i]->gameObject());
}

void Lifecycle::wakeComponent(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the call, so a nested wake from inside awake does not run it again. An awake that
    // throws still counts as done.
    c.awoken_ = true;
    if (auto* script = dynamic_cast<Script*>(&c)) {
      // Registered before awake runs, so a script that wakes others from its awake keeps its place
      // ahead of them in the frame calls.
      script->awakeIndex_ = static_cast<int>(scripts_.size());
      scripts_.push_back(script);
      pendingStarts_.emplace_back(*script);
    }
    guarded(c, "awake", [&] { c.awake(); });
  }
  // Everything is tested afresh because awake may have disabled or destroyed the component,
  // deactivated its object, or already led to onEnable.
  if (!c.destroyed_ && !c.enabledCalled_ && c.lifecycleEnabled() && c.gameObject_->activeInHierarchy_) {
    c.enabledCalled_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
  }
}

void Lifecycle::disableTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Routines stop even on a disabled script, which gets no onDisable here because its
    // enabledCalled_ is already false.
    if (auto* script = dynamic_cast<Script*>(&c); script != nullptr && script->routineCount_ > 0)
      RoutineRunner::stopAll(*script);
    if (c.enabledCalled_) {
      // Cleared before the call, so each onEnable is matched by at most one onDisable even if the
      // call comes back here.
      c.enabledCalled_ = false;
      guarded(c, "onDisable", [&] { c.onDisable(); });
    }
  }
  auto& children = object.transform_->children_;
  for (std::size_t i = 0; i < children.size(); ++i) disableTree(children[i]->gameObject());
}

void Lifecycle::setActiveFlags(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
  bool active = parentActive && object.activeSelf_;
  // If the root is switched off above a child that is itself off, the root changes and the walk
  // ends at that child: its descendants were inactive before and remain so.
  if (active == object.activeInHierarchy_) return;  // nothing below changes either
  object.activeInHierarchy_ = active;
  changed.push_back(&object);
  for (Transform* child : object.transform_->children_) setActiveFlags(child->gameObject(), active, changed);
}

void Lifecycle::refreshActive(GameObject& object) {
  const Transform* parent = object.transform_->parent_;
  bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
  bool was = object.activeInHierarchy_;
  std::vector<GameObject*> changed;
  // The flags of the whole subtree are settled before the first call, so scripts see the final
  // state of their relatives.
  setActiveFlags(object, parentActive, changed);
  if (changed.empty() || object.destroying_) return;
  if (!was)
    activate(object);
  else
    disableTree(object);
}

void Lifecycle::enabledChanged(Behaviour& b, bool enabled) {
  // Before awake the flag alone is enough, since wakeComponent asks lifecycleEnabled later; on an
  // inactive object, wakeTree does the same on activation.
  if (!b.awoken_ || b.destroyed_ || !b.gameObject_->activeInHierarchy_) return;
  if (enabled && !b.enabledCalled_) {
    b.enabledCalled_ = true;
    guarded(b, "onEnable", [&] { b.onEnable(); });
  } else if (!enabled && b.enabledCalled_) {
    b.enabledCalled_ = false;
    guarded(b, "onDisable", [&] { b.onDisable(); });
  }
}

void Lifecycle::endBatch() {
  // Only the outermost batch wakes anything; inner ones leave their objects in the list.
  if (--batchDepth_ > 0) return;
  // Waking may open batches of its own (an awake that instantiates); take the list first.
  std::vector<Ref<GameObject>> batch = std::move(batched_);
  batched_.clear();
  // The list holds handles, so an object destroyed since it was queued is skipped, and one
  // deactivated since is turned away by wakeTree.
  for (const Ref<GameObject>& ref : batch)
    if (GameObject* object = ref.get()) wakeTree(*object);
}

// --- destroys ---------------------------------------------------------------

void Lifecycle::requestDestroy(Object& object, float delay) {
  // A negative delay counts as zero. At time 10 a delay of 2.5 gives due 12.5, and the first flush
  // at 12.5 or later carries it out.
  destroyRequests_.push_back(
      {UntypedRef(&object), Time::time() + static_cast<double>(std::max(delay, 0.0f))});
}

void Lifecycle::destroyNow(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    destroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c) != nullptr) {
      base::Log::error("destroy: the Transform of " + c->gameObject().toString() +
                       " cannot be destroyed; destroy the object instead");
      return;
    }
    destroyComponentNow(*c);
  }
}

void Lifecycle::collectTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform_->children_) collectTree(child->gameObject(), out);
}

void Lifecycle::forget(Component& c) {
  c.destroyed_ = true;
  if (auto* script = dynamic_cast<Script*>(&c)) {
    if (script->routineCount_ > 0) RoutineRunner::stopAll(*script);
    if (script->awakeIndex_ >= 0) {
      // The slot is nulled, not erased, because runScripts may be walking the list and erasing
      // would make it miss a script.
      scripts_[static_cast<std::size_t>(script->awakeIndex_)] = nullptr;
      script->awakeIndex_ = -1;
      compactScripts_ = true;
    }
  }
  ObjectRegistry::remove(c);
}

void Lifecycle::destroyObjectNow(GameObject& object) {
  if (object.destroying_ || !object.alive()) return;
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  // Marks the whole tree before any call, so a nested destroy of one of its objects returns at
  // once and nothing in it is woken again.
  for (GameObject* go : tree) go->destroying_ = true;
  // On-disable of everything enabled, then on-destroy of everything awoken.
  if (object.activeInHierarchy_) disableTree(object);
  for (GameObject* go : tree)
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      // A component destroyed on its own by an earlier call has had its onDestroy and is passed
      // over.
      if (c.awoken_ && !c.destroyed_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
  // Detached only after the calls, which can therefore still reach the parent.
  object.transform_->detach();
  // The calls above may have added objects below; take the tree again.
  tree.clear();
  collectTree(object, tree);
  for (GameObject* go : tree) {
    for (auto& c : go->components_)
      if (!c->destroyed_) forget(*c);
    ObjectRegistry::remove(*go);
    // Ownership moves to the dead list and leaves a null slot, so references held by running code
    // stay valid until releaseMemory.
    deadObjects_.push_back(std::move(objects_[go->storeIndex_]));
  }
  compactObjects_ = true;
}

void Lifecycle::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  GameObject& object = *c.gameObject_;
  // Set first, so that asking again from onDisable or onDestroy returns above and enabledChanged
  // makes no further calls.
  c.destroyed_ = true;
  if (auto* script = dynamic_cast<Script*>(&c); script != nullptr && script->routineCount_ > 0)
    RoutineRunner::stopAll(*script);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
  }
  if (c.awoken_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
  forget(c);
  auto& list = object.components_;
  // Looked up after the calls, since they may have added or removed components and shifted the
  // positions.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  deadComponents_.push_back(std::move(*it));
  list.erase(it);
}

void Lifecycle::flushDestroys() {
  // Destroys requested by on-destroy calls run in the same flush.
  for (;;) {
    std::vector<UntypedRef> due;
    auto now = static_cast<double>(Time::time());
    // Keeps requests that are still waiting for a living target, in their order. Those whose
    // target is gone move to the due part too, and are dropped there without effect.
    auto keep = std::stable_partition(destroyRequests_.begin(), destroyRequests_.end(),
                                      [&](const DestroyRequest& r) { return r.due > now && r.target; });
    // Copied out before any destroy, because onDestroy may add to destroyRequests_ while the due
    // ones are handled.
    for (auto it = keep; it != destroyRequests_.end(); ++it) due.push_back(it->target);
    destroyRequests_.erase(keep, destroyRequests_.end());
    if (due.empty()) return;
    for (const UntypedRef& ref : due)
      if (Object* o = ref.object()) destroyNow(*o);
  }
}

void Lifecycle::releaseMemory() {
  deadComponents_.clear();
  deadObjects_.clear();
  if (compactObjects_) {
    std::erase_if(objects_, [](const auto& p) { return p == nullptr; });
    // Positions shift when null slots go: with A, null, C the index of C falls from 2 to 1. This
    // must not run inside a loop over either list.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->storeIndex_ = i;
    compactObjects_ = false;
  }
  if (compactScripts_) {
    std::erase(scripts_, nullptr);
    for (std::size_t i = 0; i < scripts_.size(); ++i) scripts_[i]->awakeIndex_ = static_cast<int>(i);
    compactScripts_ = false;
  }
}

// --- frame calls ------------------------------------------------------------

void Lifecycle::runPendingStarts() {
  // Scripts awoken during this pass start in the next frame.
  std::vector<Ref<Script>> pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Script* s = pending[i].get();
    if (s == nullptr || s->started_) continue;
    if (!s->enabled() || !s->gameObject_->activeInHierarchy_) {
      // A disabled or inactive script keeps waiting, and is tried again on each later pass until
      // it can start.
      pendingStarts_.push_back(pending[i]);
      continue;
    }
    // Set before the call, so a start that throws is not repeated and the script still gets its
    // frame calls.
    s->started_ = true;
    guarded(*s, "start", [&] {
      base::Enumerator routine = s->start();
      if (routine.valid()) s->startRoutine(std::move(routine));
    });
  }
}

template <class F>
void Lifecycle::runScripts(const char* what, F&& call) {
  // Scripts awoken during the pass have not started, so they are skipped.
  for (std::size_t i = 0; i < scripts_.size(); ++i) {
    Script* s = scripts_[i];
    // Tested just before each call, so a script that an earlier one disabled or destroyed is
    // skipped within the same pass.
    if (s == nullptr || !s->started_ || !s->enabled() || !s->gameObject_->activeInHierarchy_) continue;
    guarded(*s, what, [&] { call(*s); });
  }
}

void Lifecycle::runFixedUpdates() {
  runScripts("fixedUpdate", [](Script& s) { s.fixedUpdate(); });
}
void Lifecycle::runUpdates() {
  runScripts("update", [](Script& s) { s.update(); });
}
void Lifecycle::runLateUpdates() {
  runScripts("lateUpdate", [](Script& s) { s.lateUpdate(); });
}
void Lifecycle::runOnGui() {
  runScripts("onGui", [](Script& s) {
    if (auto begin = Player::guiCallHooks().begin) begin(s);
    // The destructor runs the end hook even when onGui throws, before guarded logs the failure, so
    // a begin that succeeded is followed by its end.
    struct End {
      ~End() {
        if (auto end = Player::guiCallHooks().end) end();
      }
    } end;
    s.onGui();
  });
}

void Lifecycle::resetForTests() {
  batchDepth_ = 0;
  batched_.clear();
  destroyRequests_.clear();
  // Index loops: on-destroy calls may create objects, which are then destroyed too.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i] != nullptr) destroyObjectNow(objects_[i]->transform().root().gameObject());
  // Drops the requests that onDestroy calls made during the loop; their targets are about to go.
  destroyRequests_.clear();
  releaseMemory();
  objects_.clear();
  scripts_.clear();
  pendingStarts_.clear();
}

}  // namespace plat::detail
