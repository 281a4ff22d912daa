#pragma once
// The authoring bases of components. An authored class (its name ends in
// "Serialized") sits on a scene object or template beside its GameObjectEntity
// and gives the entity one component value at set-up.
//
// SerializedComponent<> is the untyped base the set-up walks: `add` (authored;
// false keeps the class on the object but adds nothing), GetComponentData and
// GetComponentId. SerializedComponent<T> holds the authored value `component`
// and returns a copy of it; the world argument is there for overrides.
//
// Fields, one convention for every authored class and scene file: `add` first,
// then the component as one nested object under "component", then any fields
// of the class itself:
//
//   class DestroyLaterSerialized : public SerializedComponent<DestroyLaterComp> {};
//   // scene: {"type": "DestroyLaterSerialized", "add": true, "component": {"lifeTime": 2}}
//
//   class ShooterSerialized : public SerializedComponent<ShooterComp> {
//    public:
//     plat::Ref<plat::Transform> ropeEnd;
//     template <class V> void fields(V& v) {
//       SerializedComponent<ShooterComp>::fields(v);   // "add", "component"
//       v("ropeEnd", ropeEnd);
//     }
//     std::any GetComponentData(Nuvak::Ecs::World& world) override {
//       component.ropeEnd = ropeEnd;                    // engine references go in here
//       return SerializedComponent<ShooterComp>::GetComponentData(world);
//     }
//   };
//
// A class whose value is built from other fields lists SerializedComponent<>::fields
// (just "add") and its own fields. The component type declares its authored
// fields with fields(V&) as any authored type does; members without an authored
// form (entities, callbacks) are left out of it.
//
// Defaults: when T declares a static Default(), a new authoring component starts
// with component = T::Default(); absent members of a scene node keep it.

#include <any>

#include "ecs/type_manager.hpp"
#include "ecs/world.hpp"
#include "platform/core/script.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

template <class T = void>
class SerializedComponent;

template <>
class SerializedComponent<void> : public plat::Script {
 public:
  /// The value the entity receives; its type is the component of GetComponentId.
  virtual std::any GetComponentData(Nuvak::Ecs::World& world) = 0;
  virtual int GetComponentId() = 0;

  template <class V>
  void fields(V& v) {
    v("add", add);
  }

  bool add = true;

 protected:
  SerializedComponent() = default;
  SerializedComponent(const SerializedComponent& other) : plat::Script(other), add(other.add) {}
};

template <class T>
class SerializedComponent : public SerializedComponent<void> {
  static_assert(Nuvak::Ecs::ComponentType<T>, "SerializedComponent<T> needs a component type");

 public:
  std::any GetComponentData(Nuvak::Ecs::World&) override { return std::any(component); }
  int GetComponentId() override { return Nuvak::Ecs::ComponentIdManager::GetComponentId<T>(); }

  template <class V>
  void fields(V& v) {
    SerializedComponent<void>::fields(v);
    v("component", component);
  }

  T component{};

 protected:
  SerializedComponent() {
    if constexpr (requires { T::Default(); }) component = T::Default();
  }
  SerializedComponent(const SerializedComponent& other) = default;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
