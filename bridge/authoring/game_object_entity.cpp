/*
 * Turns the authoring components on an object into the ids and values of its entity. The ids are
 * recorded once and cached, checked against the live object at each set-up, and then paired by
 * position with freshly read values. Recording, checking and filling must therefore walk the
 * components in the same order and skip the same ones. The world receives everything in one call,
 * and the actions run after it.
 */
#include "bridge/authoring/game_object_entity.hpp"

#include "base/log.hpp"
#include "bridge/authoring/serialized_action.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "bridge/authoring/serialized_tag.hpp"
#include "bridge/components/transform_comp.hpp"
#include "ecs/type_manager.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

using Nuvak::Ecs::Entity;
using Nuvak::Ecs::World;

namespace {

// Calls f(T&) for each component of class T on the object, in object order,
// without building a list.
template <class T, class F>
void forEachOnObject(const plat::GameObject& object, F&& f) {
  // The count is read once, so a component appended by a callback is not visited, such as the
  // IKListenerMono that AnimatorSerialized may add to this same object.
  for (int i = 0, n = object.componentCount(); i < n; ++i)
    if (auto* t = dynamic_cast<T*>(&object.componentAt(i))) f(*t);
}

// The kept authoring components and the tags of the object, in one walk.
template <class OnComponent, class OnTag>
void forEachAuthored(const plat::GameObject& object, OnComponent&& onComponent, OnTag&& onTag) {
  for (int i = 0, n = object.componentCount(); i < n; ++i) {
    plat::Component& c = object.componentAt(i);
    if (auto* authored = dynamic_cast<SerializedComponent<>*>(&c)) {
      if (authored->add) onComponent(*authored);
    } else if (auto* tag = dynamic_cast<SerializedTag<>*>(&c)) {
      onTag(*tag);
    }
  }
}

}  // namespace

// With components A (add set), B (add clear) and C (add set), componentIds becomes TransformComp,
// A, C and the buffer gets 3 empty slots.
GameObjectEntity::PrefabData GameObjectEntity::BuildPrefabData() const {
  PrefabData data;
  data.componentIds.push_back(Nuvak::Ecs::ComponentIdManager::GetComponentId<TransformComp>());
  forEachAuthored(
      gameObject(),
      [&](SerializedComponent<>& authored) { data.componentIds.push_back(authored.GetComponentId()); },
      [&](SerializedTag<>& tag) { data.tagIds.push_back(tag.GetTagId()); });
  data.componentBuffer.resize(data.componentIds.size());
  return data;
}

// Makes a new block instead of editing the old one, so a reference taken earlier from
// GetPrefabData keeps showing the old data and is valid only while something still holds it.
void GameObjectEntity::FillPrefabData() { prefabData = std::make_shared<PrefabData>(BuildPrefabData()); }

bool GameObjectEntity::Matches(const PrefabData& data) const {
  const std::size_t nComponents = data.componentIds.size();
  if (nComponents == 0 || data.componentBuffer.size() != nComponents ||
      data.componentIds[0] != Nuvak::Ecs::ComponentIdManager::GetComponentId<TransformComp>())
    return false;
  bool same = true;
  // Slot 0 is TransformComp, checked above, so authored ids start at 1. If the data holds 3 ids
  // but the object now keeps only one component, k ends at 2 and the final comparison fails.
  std::size_t k = 1;
  std::size_t t = 0;
  forEachAuthored(
      gameObject(),
      [&](SerializedComponent<>& authored) {
        same = same && k < nComponents && data.componentIds[k] == authored.GetComponentId();
        ++k;
      },
      [&](SerializedTag<>& tag) {
        same = same && t < data.tagIds.size() && data.tagIds[t] == tag.GetTagId();
        ++t;
      });
  return same && k == nComponents && t == data.tagIds.size();
}

void GameObjectEntity::SetupEntity(World& world, Entity e, PrefabData& cachedPrefabData) {
  // Bound before any value is read, so authoring code that looks at this object's entity finds the
  // new one.
  entity = e;
  PrefabData* data = &cachedPrefabData;
  // Only when a template changed after its first use: never write past the
  // buffer or hand the entity values meant for other ids.
  PrefabData own;
  if (!Matches(*data)) {
    base::Log::error("GameObjectEntity.SetupEntity: the authoring components of " + gameObject().toString() +
                     " differ from those of its set-up data; it is set up from its own");
    // Only this set-up uses the rebuilt data; the cached block stays as it was, so the next
    // differing copy is caught again.
    own = BuildPrefabData();
    data = &own;
  }

  data->componentBuffer[0] = TransformComp{{}, plat::Ref<plat::Transform>(transform()), plat::Ref(*this)};
  std::size_t k = 1;
  // Values land in the slots of their ids because this walk applies the same `add` test and order
  // as BuildPrefabData.
  forEachOnObject<SerializedComponent<>>(gameObject(), [&](SerializedComponent<>& authored) {
    if (authored.add) data->componentBuffer[k++] = authored.GetComponentData(world);
  });
  world.AddComponentsAndTags(e.id, data->componentBuffer, data->componentIds, data->tagIds);
  // Runs last so that actions find the entity with its components and tags in place.
  forEachOnObject<SerializedAction>(gameObject(), [&](SerializedAction& action) { action.Action(world, e); });
}

void GameObjectEntity::SetupEntity(World& world, Entity e) { SetupEntity(world, e, GetPrefabData(*this)); }

GameObjectEntity::PrefabData& GameObjectEntity::GetPrefabData(GameObjectEntity& prefabGameObjectEntity) {
  if (!prefabGameObjectEntity.prefabData) prefabGameObjectEntity.FillPrefabData();
  return *prefabGameObjectEntity.prefabData;
}

GameObjectEntity::PrefabData* GameObjectEntity::GetPrefabData(const plat::GameObject& prefab) {
  GameObjectEntity* found = prefab.getComponent<GameObjectEntity>();
  if (found == nullptr) {
    base::Log::error("GameObjectEntity.GetPrefabData: " + prefab.toString() + " has no GameObjectEntity");
    return nullptr;
  }
  return &GetPrefabData(*found);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
