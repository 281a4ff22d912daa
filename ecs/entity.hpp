#pragma once
// The value handle of an entity: an EntityId plus the world that issued it.
// Its component, tag and lifetime operations forward to the world; they are
// defined with World in "ecs/world.hpp", which code using them includes.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "ecs/entity_id.hpp"

namespace Nuvak::Ecs {

class World;

struct Entity {
  EntityId id;
  /// The issuing world, not owned; none for Entity::Null and a default handle.
  World* world = nullptr;

  /// The empty handle: idx -1, generation -1, no world.
  static const Entity Null;

  template <class T>
  void AddComponent(T value) const;
  template <class T>
  void RemoveComponent() const;
  template <class T>
  T& GetComponent() const;
  template <class T>
  bool HasComponent() const;
  template <class T>
  void AddTag() const;
  template <class T>
  void RemoveTag() const;
  template <class T>
  bool HasTag() const;
  template <class T>
  void DisableComponent() const;
  template <class T>
  void EnableComponent() const;
  template <class T>
  bool HasDisabledComponent() const;

  void AddComponents(const std::vector<std::any>& values) const;
  void RemoveComponents(const std::vector<std::type_index>& types) const;
  void AddTags(const std::vector<std::type_index>& types) const;
  void RemoveTags(const std::vector<std::type_index>& types) const;
  void AddTagAndComponents(const std::vector<std::any>& values, const std::vector<int>& componentIds,
                           const std::vector<int>& tagIds) const;
  void AddTagAndComponents(const std::vector<std::any>& values,
                           const std::vector<std::type_index>& tagTypes) const;

  /// Destroys the entity; a handle that is not alive (or has no world) changes nothing.
  void Destroy() const;
  bool IsAlive() const;
  /// idx and generation equal those of Entity::Null; the world is ignored.
  bool IsNull() const { return id.idx == -1 && id.generationId == -1; }

  std::string ToString() const;
  void SetName(const std::string& name) const;
  std::string GetName() const;

  /// Compares idx and generation only, not the world.
  bool Equals(const Entity& other) const { return id == other.id; }
  bool operator==(const Entity& other) const { return Equals(other); }
  /// generationId XOR (idx * 397), wrapping.
  std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id.generationId) ^
                                     (static_cast<std::uint32_t>(id.idx) * 397u));
  }

 private:
  World& CheckedWorld(const char* operation) const {
    if (world == nullptr) [[unlikely]]
      ThrowNoWorld(operation);
    return *world;
  }
  [[noreturn, gnu::cold, gnu::noinline]] void ThrowNoWorld(const char* operation) const;
};

inline const Entity Entity::Null{{-1, -1}, nullptr};

}  // namespace Nuvak::Ecs

template <>
struct std::hash<Nuvak::Ecs::Entity> {
  std::size_t operator()(const Nuvak::Ecs::Entity& e) const {
    return static_cast<std::size_t>(e.GetHashCode());
  }
};
