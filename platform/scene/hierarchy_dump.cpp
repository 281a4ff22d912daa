/*
 * Turns a live object hierarchy into JSON by walking it depth first from the given root. dumpNode
 * writes one object and calls itself for the children, passing the same root and id down so that a
 * reference found at any depth can be written relative to the top. Component fields go through a
 * JsonFieldWriter, which calls back into referenceText for the objects they refer to.
 */
#include "platform/scene/hierarchy_dump.hpp"

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/scene/detail/json_field_writer.hpp"
#include "platform/scene/detail/template_library.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

namespace {

using detail::JsonFieldWriter;

// The object a reference names: itself, or a component's object.
const GameObject* objectOf(const Object* target) {
  if (const auto* gameObject = dynamic_cast<const GameObject*>(target)) return gameObject;
  if (const auto* component = dynamic_cast<const Component*>(target)) return &component->gameObject();
  return nullptr;
}

Json referenceText(const Object* target, const Transform& root, std::string_view rootId) {
  if (target == nullptr) return nullptr;
  const GameObject* object = objectOf(target);
  // The walk below ends only on reaching root, so this test must come first: from an object
  // elsewhere it would run past the topmost parent.
  if (object != nullptr && object->transform().isChildOf(root)) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object->transform(); t != &root; t = t->parent())
      names.push_back(&t->gameObject().name());
    // Names were gathered from the target upwards, so they are joined in reverse. For rootId
    // "root" and a target RopeEnd under Gun, the list is RopeEnd, Gun and the text
    // "#root/Gun/RopeEnd". The root's own name is never used, as the id stands for it.
    std::string text = "#" + std::string(rootId);
    for (auto it = names.rbegin(); it != names.rend(); ++it) text += "/" + **it;
    return text;
  }
  if (object != nullptr) {
    constexpr std::string_view prefix = "prefabs/", suffix = ".prefab.json";
    // Only a template's root object is matched, and only if its file is under prefabs/; other
    // templates and objects inside a template fall through to the last form.
    // "prefabs/Shooter.prefab.json" has 27 characters, less 8 and 12 leaves the 7 of "Shooter".
    if (const std::string* file = detail::TemplateLibrary::fileOf(*object);
        file != nullptr && file->starts_with(prefix) && file->ends_with(suffix)) {
      return "prefab:" + file->substr(prefix.size(), file->size() - prefix.size() - suffix.size());
    }
  }
  return "<" + target->toString() + ">";
}

Json dumpNode(const GameObject& object, const Transform& root, std::string_view rootId) {
  Json node = Json::object();
  if (&object.transform() == &root) node["id"] = std::string(rootId);
  node["name"] = object.name();
  const std::string& layer = ProjectSettings::layerToName(object.layer());
  // A layer without a name is written as its number, so the information is not lost.
  node["layer"] = layer.empty() ? Json(object.layer()) : Json(layer);
  node["tag"] = object.tag();
  node["active"] = object.activeSelf();
  const Transform& transform = object.transform();
  const Vector3 pos = transform.localPosition(), euler = transform.localEulerAngles(),
                scale = transform.localScale();
  node["transform"] = {{"pos", {jsonFromFloat(pos.x), jsonFromFloat(pos.y), jsonFromFloat(pos.z)}},
                       {"euler", {jsonFromFloat(euler.x), jsonFromFloat(euler.y), jsonFromFloat(euler.z)}},
                       {"scale", {jsonFromFloat(scale.x), jsonFromFloat(scale.y), jsonFromFloat(scale.z)}}};

  if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
    const RectAnchoring& a = rect->anchoring();
    const Vector2 anchored = rect->anchoredPosition();
    const auto pair = [](Vector2 v) { return Json::array({jsonFromFloat(v.x), jsonFromFloat(v.y)}); };
    node["rect"] = {{"anchorMin", pair(a.anchorMin)},
                    {"anchorMax", pair(a.anchorMax)},
                    {"pivot", pair(a.pivot)},
                    {"pos", pair(anchored)},
                    {"size", pair(a.sizeDelta)}};
  }

  Json components = Json::array();
  // Starts at 1, so the component at index 0 gets no entry in the list.
  for (int i = 1; i < object.componentCount(); ++i) {
    Component& component = object.componentAt(i);
    Json entry = {{"type", component.componentType().name()}};
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
      entry["enabled"] = behaviour->enabled();
    JsonFieldWriter writer(entry, [&](const Object* target) { return referenceText(target, root, rootId); });
    component.componentType().visitFields(component, writer);
    // Moved only after visitFields has returned, since the writer was set up on this entry.
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);

  Json children = Json::array();
  for (int i = 0; i < transform.childCount(); ++i) {
    children.push_back(dumpNode(transform.getChild(i).gameObject(), root, rootId));
  }
  node["children"] = std::move(children);
  return node;
}

}  // namespace

Json dumpHierarchy(const GameObject& root, std::string_view rootId) {
  return dumpNode(root, root.transform(), rootId);
}

}  // namespace plat
