#pragma once
// The object model's engine side: the store of scene objects in creation order,
// waking, activation changes, the script lists the frame calls walk, deferred
// destroys and the release of dead objects. Used by the core's own sources, the
// Player and the testkit; not by game code.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace plat {
class Behaviour;
}

namespace plat::detail {

class Lifecycle {
 public:
  // The store.
  static GameObject& adopt(std::unique_ptr<GameObject> object);
  /// Creation order; entries of destroyed objects are null until the end of the frame.
  static const std::vector<std::unique_ptr<GameObject>>& objects() { return objects_; }
  static GameObject& makeObject(std::string name);
  static Component& attach(GameObject& object, std::unique_ptr<Component> component,
                           const ComponentType& type);

  /// Copies an object and its subtree (components copy-constructed, not woken,
  /// flagged inactive until refreshActive), recording original -> copy.
  static GameObject& copyTree(const GameObject& original, Transform* parentCopy,
                              std::unordered_map<const Object*, Object*>& map);

  // Activation.
  /// The object became (or may have become) active in the hierarchy: wake and
  /// enable what is now active, at once or at the end of the open WakeBatch.
  static void activate(GameObject& object);
  /// A component was added to an object: wake it (alone) when the object is
  /// active, at once or at the end of the open WakeBatch.
  static void componentAdded(Component& component);
  /// Recomputes activeInHierarchy below and at `object` and runs the transitions.
  static void refreshActive(GameObject& object);
  static void enabledChanged(Behaviour& behaviour, bool enabled);
  static bool isTemplate(const GameObject& object) { return object.scene_ == 0; }
  static void setScene(GameObject& object, int scene);

  // Wake batches.
  static void beginBatch() { ++batchDepth_; }
  static void endBatch();
  static bool batchOpen() { return batchDepth_ > 0; }

  // Destroys.
  static void requestDestroy(Object& object, float delay);
  static void destroyNow(Object& object);
  /// Runs the destroys that are due (end of frame).
  static void flushDestroys();
  /// Frees dead objects and compacts the lists (after the frame's destroys).
  static void releaseMemory();

  // Frame calls.
  static void runPendingStarts();
  static void runFixedUpdates();
  static void runUpdates();
  static void runLateUpdates();
  static void runOnGui();

  /// Destroys everything (templates and kept objects too) and clears the lists.
  static void resetForTests();

 private:
  static void wakeTree(GameObject& object);
  static void wakeComponent(Component& component);
  static void disableTree(GameObject& object);
  static void setActiveFlags(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
  static void destroyObjectNow(GameObject& object);
  static void destroyComponentNow(Component& component);
  static void collectTree(GameObject& object, std::vector<GameObject*>& out);
  static void forget(Component& component);
  template <class F>
  static void runScripts(const char* what, F&& call);

  static inline std::vector<std::unique_ptr<GameObject>> objects_;
  static inline std::vector<Script*> scripts_;  // awake order; null once destroyed
  static inline std::vector<Ref<Script>> pendingStarts_;
  struct DestroyRequest {
    UntypedRef target;
    double due;
  };
  static inline std::vector<DestroyRequest> destroyRequests_;
  static inline std::vector<std::unique_ptr<GameObject>> deadObjects_;
  static inline std::vector<std::unique_ptr<Component>> deadComponents_;
  static inline int batchDepth_ = 0;
  static inline std::vector<Ref<GameObject>> batched_;
  static inline bool compactObjects_ = false;
  static inline bool compactScripts_ = false;
  // Declared last, so destroyed first: objects still alive when the process
  // ends go while the lists their components' destructors reach still exist.
  struct ReleaseAtExit {
    ~ReleaseAtExit() { std::vector<std::unique_ptr<GameObject>> alive = std::move(objects_); }
  };
  static inline ReleaseAtExit releaseAtExit_;
};

}  // namespace plat::detail
