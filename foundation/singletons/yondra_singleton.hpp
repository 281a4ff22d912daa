#pragma once
// The base of script components of which one live instance is wanted at a time,
// reached through Instance(), which creates it on first use as the class's
// YondraSingletonAttribute says (T::SingletonAttribute()).
//
//   class VibrationManager : public YondraSingleton<VibrationManager> {
//    public:
//     static YondraSingletonAttribute SingletonAttribute() { ... }
//    protected:
//     void OnAwake() override { ... }
//   };
//
// Waking registers the component as the instance, or, while another instance
// exists, destroys the component's whole object. An instance counts as existing
// until its object is destroyed. Creation failures are logged as errors and leave
// no instance; the next Instance() tries again. Main thread only.

#include <exception>
#include <string>

#include "base/log.hpp"
#include "base/type_name.hpp"
#include "foundation/singletons/yondra_singleton_attribute.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/script.hpp"
#include "platform/scene/resources.hpp"

namespace NuvakLib::Core {

template <class T>
concept HasYondraSingletonAttribute = requires {
  { T::SingletonAttribute() } -> std::convertible_to<YondraSingletonAttribute>;
};

template <class T>
class YondraSingleton : public plat::Script {
 public:
  using Type = YondraSingletonAttribute::Type;

  static bool InstanceExists() { return static_cast<bool>(instance); }

  /// The instance, created first when none exists; null when every creation kind failed.
  static T* Instance() {
    if (!InstanceExists()) TouchInstance();
    return instance.get();
  }

  /// Creates the instance when none exists, trying the attribute's kinds in order;
  /// only the last kind's failure is logged.
  static void TouchInstance() {
    if (InstanceExists()) return;
    if constexpr (!HasYondraSingletonAttribute<T>) {
      base::Log::error("Cannot find YondraSingleton attribute on " + Name());
    } else {
      const YondraSingletonAttribute attribute = T::SingletonAttribute();
      const auto& kinds = attribute.singletonTypePriority;
      for (std::size_t i = 0; i < kinds.size(); ++i)
        if (TryGenerateInstance(kinds[i], attribute.destroyOnLoad, attribute.resourcesLoadPath,
                                i + 1 == kinds.size()))
          return;
    }
  }

  /// One creation attempt of one kind; logs its failure only when warn is set.
  static bool TryGenerateInstance(Type type, bool destroyOnLoad, const std::string& resourcesLoadPath,
                                  bool warn) {
    const std::string name = Name();
    const auto fail = [warn](const std::string& message) {
      if (warn) base::Log::error(message);
      return false;
    };
    switch (type) {
      case Type::CreateOnNewGameObject: {
        plat::GameObject* object = nullptr;
        try {
          object = &plat::GameObject::create(name + " Singleton");
        } catch (const std::exception&) {
          return fail("Failed to create gameobject for instance of " + name +
                      ".  Please check your memory constraints.");
        }
        try {
          instance = &object->addComponent<T>();
        } catch (const std::exception&) {
          plat::destroy(*object);
          return fail("Failed to add component of " + name +
                      "to new gameobject.  Please check your memory constraints.");
        }
        break;
      }
      case Type::LoadedFromResources: {
        if (resourcesLoadPath.empty())
          return fail("YondraSingletonAttribute.resourcesLoadPath is not a valid Resources location in " +
                      name);
        T* prefab = plat::Resources::load<T>(resourcesLoadPath);
        if (prefab == nullptr)
          return fail("Failed to load prefab with " + name +
                      " component attached to it from folder Resources/" + resourcesLoadPath +
                      ".  Please add a prefab with the component to that location, or update the location.");
        try {
          instance = &plat::instantiate(*prefab);
        } catch (const std::exception&) {
          return fail("Failed to create instance of prefab " + prefab->toString() + " with component " +
                      name + ".  Please check your memory constraints");
        }
        break;
      }
      case Type::ExistsInScene: {
        T* found = plat::findObjectOfType<T>();
        if (found == nullptr)
          return fail("Cannot find an object with a " + name + " .  Please add one to the scene.");
        instance = found;
        break;
      }
      default:
        return false;
    }
    if (!destroyOnLoad) plat::dontDestroyOnLoad(instance->gameObject());
    return true;
  }

 protected:
  YondraSingleton() = default;
  YondraSingleton(const YondraSingleton& other) : plat::Script(other) {}

  /// Called once the instance is registered.
  virtual void OnAwake() {}

  void awake() final {
    T& self = static_cast<T&>(*this);
    if (InstanceExists() && instance.get() != &self) {
      plat::destroy(gameObject());
      return;
    }
    if constexpr (HasYondraSingletonAttribute<T>) {
      if (!T::SingletonAttribute().destroyOnLoad) plat::dontDestroyOnLoad(gameObject());
    } else {
      // Without an attribute the instance stays with its scene.
      base::Log::error("Cannot find YondraSingleton attribute on " + Name());
    }
    instance = &self;
    OnAwake();
  }

 private:
  static std::string Name() { return base::shortTypeName<T>(); }

  static inline plat::Ref<T> instance;
};

}  // namespace NuvakLib::Core
