/*
 * Builds live objects from a parsed JSON scene or template, and fills an asset from its JSON.
 * buildNode creates one object, its components and, by recursion, its children, and hands a node
 * with "prefab" to buildInstance, which clones a loaded template and applies its "set" overrides.
 * Field values are read as each component is met, and the component is queued in pending_;
 * resolveReferences walks that queue once the objects exist, with JsonFieldReader calling back
 * into resolve and resolveAsset. Unless committed_ is set, the destructor destroys the roots
 * collected in roots_, so a read that fails does not leave them behind.
 */
#include "platform/scene/detail/scene_reader.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "platform/core/behaviour.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/platform_error.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/scene/authored_data_error.hpp"
#include "platform/scene/detail/asset_library.hpp"
#include "platform/scene/detail/json_field_reader.hpp"
#include "platform/scene/detail/template_library.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat::detail {

namespace {

// buildNode rejects a key that is not listed here, so a new node member must be added to this list
// as well as read. "prefab" is absent because a node that has it goes to buildInstance before this
// list is checked.
constexpr std::array<std::string_view, 9> kNodeMembers = {
    "id", "name", "layer", "tag", "active", "transform", "components", "children", "rect"};
// Has no "components" or "children": an instance gets those from its template, and its fields are
// changed through "set".
constexpr std::array<std::string_view, 9> kInstanceMembers = {"prefab", "id",        "name", "layer", "tag",
                                                              "active", "transform", "rect", "set"};
constexpr std::array<std::string_view, 2> kComponentMembers = {"type", "enabled"};
// Read by readRect, beside the members of ObjectOverrides.
constexpr std::array<std::string_view, 1> kRectMember = {"rect"};

// The local pose members of "transform".
struct TransformData {
  Vector3 pos;
  Vector3 euler;
  Vector3 scale;
  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("euler", euler);
    v("scale", scale);
  }
};

// The members of "rect" (a UI node's RectTransform).
struct RectData {
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 pos;
  Vector2 size;
  template <class V>
  void fields(V& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("pos", pos);
    v("size", size);
  }
};

// The members a "set" entry may change on an object of a template instance.
struct ObjectOverrides {
  Vector3 localPosition;
  Vector3 localEuler;
  Vector3 localScale;
  bool active = true;
  std::string name;
  std::string layer;
  std::string tag;
  template <class V>
  void fields(V& v) {
    v("localPosition", localPosition);
    v("localEuler", localEuler);
    v("localScale", localScale);
    v("active", active);
    v("name", name);
    v("layer", layer);
    v("tag", tag);
  }
};

// How many objects a hierarchy holds and how many levels deep it goes.
struct Extent {
  std::size_t objects = 0;
  std::size_t depth = 0;
};

// Walks with its own stack instead of recursion. The root counts as level 1: a root with two
// children, one of which has a child, gives objects 4 and depth 3.
Extent extentOf(const Transform& root) {
  Extent extent;
  std::vector<std::pair<const Transform*, std::size_t>> open{{&root, 1}};
  while (!open.empty()) {
    const auto [transform, depth] = open.back();
    open.pop_back();
    ++extent.objects;
    extent.depth = std::max(extent.depth, depth);
    for (int i = 0; i < transform->childCount(); ++i) open.emplace_back(&transform->getChild(i), depth + 1);
  }
  return extent;
}

// The members that the "set" entries give one target, merged in file order:
// "a.b" = 1 makes a an object with the member b; a later "a" = 2 replaces it.
struct MemberTree {
  // A JSON null given in the file is still a leaf: value then points at a null Json and is not
  // itself null.
  const Json* value = nullptr;  // a leaf; else an object of the members below
  std::map<std::string, MemberTree, std::less<>> members;

  void set(std::span<const std::string_view> path, const Json& leaf) {
    MemberTree* node = this;
    for (std::string_view name : path) {
      // A leaf on the way down gives way to an object: "a" = 1 followed by "a.b" = 2 leaves a as
      // {"b": 2}.
      node->value = nullptr;
      node = &node->members.try_emplace(std::string(name)).first->second;
    }
    // Stores a pointer into the "set" object, so that JSON has to outlive the tree; toJson makes
    // the copy.
    node->value = &leaf;
    node->members.clear();
  }

  // Recurses once per level of a "set" key, which the caller bounds.
  Json toJson() const {
    if (value != nullptr) return *value;
    Json::object_t object;
    object.reserve(members.size());
    // The names are unique: appended without the object's search for them.
    for (const auto& [name, member] : members) object.emplace_back(name, member.toJson());
    return Json(std::move(object));
  }
};

// The members of "a.b.c".
std::vector<std::string_view> splitMembers(std::string_view path) {
  // The names are views into path, which must outlive them. An empty part is kept: "a..b" gives
  // "a", "" and "b".
  std::vector<std::string_view> names;
  for (std::size_t from = 0;;) {
    const std::size_t dot = path.find('.', from);
    names.push_back(path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
    if (dot == std::string_view::npos) return names;
    from = dot + 1;
  }
}

}  // namespace

// scope_ is built from source_, not from the moved-from argument, so source_ has to be initialised
// first. When scope_ throws, no reader exists and nothing is read.
SceneReader::SceneReader(std::string source, std::string_view cycle)
    : source_(std::move(source)), scope_(source_, cycle) {}

SceneReader::~SceneReader() {
  if (committed_) return;
  for (const Ref<GameObject>& root : roots_) destroyImmediate(root.get());
}

// An empty pointer means the document's root and is left out of the message: "/0/name" gives
// "FILE: /0/name: problem", "" gives "FILE: problem".
void SceneReader::fail(const std::string& pointer, std::string_view problem) const {
  throw AuthoredDataError(source_ + ": " + (pointer.empty() ? "" : pointer + ": ") + std::string(problem));
}

void SceneReader::readScene(const Json& document) {
  if (!document.is_array()) fail("", "a scene is an array of objects");
  for (std::size_t i = 0; i < document.size(); ++i)
    buildNode(document[i], "/" + std::to_string(i), nullptr, 1);
  // Only now do all ids exist, so an object may refer to one that stands later in the array.
  resolveReferences();
}

GameObject& SceneReader::readTemplate(const Json& document) {
  GameObject& root = buildNode(document, "", nullptr, 1);
  resolveReferences();
  return root;
}

void SceneReader::readAsset(const Json& document, Asset& asset, const AssetType& type,
                            std::span<const std::string_view> handled) {
  if (!document.is_object()) fail("", "an asset is an object of its fields");
  // Both passes can run back to back because this builds no objects that references would have to
  // wait for. handled names the members the caller reads itself.
  for (JsonFieldReader::Pass pass : {JsonFieldReader::Pass::Values, JsonFieldReader::Pass::References}) {
    JsonFieldReader reader(document, source_, "", type.name, *this, pass, handled);
    type.visitFields(asset, reader);
    reader.finish();
  }
}

GameObject& SceneReader::buildNode(const Json& node, const std::string& pointer, Transform* parent,
                                   std::size_t depth) {
  if (!node.is_object()) fail(pointer, "an object node is a JSON object");
  // Checked before anything is created, which also bounds the recursion through "children".
  if (depth > kMaxHierarchyDepth)
    fail(pointer, "objects nest deeper than " + std::to_string(kMaxHierarchyDepth) + " levels");
  if (node.contains("prefab")) return buildInstance(node, pointer, parent, depth);
  for (const auto& [key, value] : node.items()) {
    if (std::find(kNodeMembers.begin(), kNodeMembers.end(), key) == kNodeMembers.end()) {
      fail(pointer + "/" + jsonPointerToken(key), "unknown member of an object node");
    }
  }
  std::string name = "GameObject";
  if (const auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) fail(pointer + "/name", "expected a string");
    name = it->get<std::string>();
  }
  LoadScope::addObjects(1);
  // readRect needs the transform to be a RectTransform, so the presence of "rect" has to be known
  // at creation.
  GameObject& gameObject = node.contains("rect")
                               ? GameObject::create(std::move(name), ComponentType::of<RectTransform>())
                               : GameObject::create(std::move(name));
  // Recorded before any further member is read: if one of them throws, the destructor finds the
  // root here. Children are not recorded, as they hang below a root.
  if (parent == nullptr)
    roots_.emplace_back(gameObject);
  else
    gameObject.transform().setParent(parent, false);
  readCommonMembers(gameObject, node, pointer);
  if (const auto it = node.find("components"); it != node.end()) {
    readComponents(gameObject, *it, pointer + "/components");
  }
  if (const auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) fail(pointer + "/children", "expected an array of object nodes");
    for (std::size_t i = 0; i < it->size(); ++i) {
      buildNode((*it)[i], pointer + "/children/" + std::to_string(i), &gameObject.transform(), depth + 1);
    }
  }
  // Set after components and children are in place, so these are added while the object still has
  // the active state it was created with.
  if (const auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) fail(pointer + "/active", "expected true or false");
    gameObject.setActive(it->get<bool>());
  }
  return gameObject;
}

GameObject& SceneReader::buildInstance(const Json& node, const std::string& pointer, Transform* parent,
                                       std::size_t depth) {
  for (const auto& [key, value] : node.items()) {
    if (std::find(kInstanceMembers.begin(), kInstanceMembers.end(), key) == kInstanceMembers.end()) {
      fail(pointer + "/" + jsonPointerToken(key), "unknown member of a template instance");
    }
  }
  const Json& prefab = node["prefab"];
  if (!prefab.is_string() || prefab.get_ref<const std::string&>().empty()) {
    fail(pointer + "/prefab", "expected the name of an object template");
  }
  const std::string& templateName = prefab.get_ref<const std::string&>();
  // A JSON string can hold a NUL through an escape, and a path with one inside would be cut short
  // by C file functions.
  if (templateName.find('\0') != std::string::npos)
    fail(pointer + "/prefab", "a template name may not contain a NUL character");
  GameObject* original = nullptr;
  try {
    original = &TemplateLibrary::load("prefabs/" + templateName + ".prefab.json");
  } catch (const AuthoredDataError& e) {
    // The inner message is carried along, so the error tells where the instance stands as well as
    // what went wrong in the template.
    fail(pointer + "/prefab", std::string("cannot load template \"") + templateName + "\": " + e.what());
  }
  const Extent extent = extentOf(original->transform());
  // The template's root takes the instance's own level, hence the - 1: at depth 3 a template 2
  // levels deep fills levels 3 and 4, and 3 - 1 + 2 = 4.
  if (depth - 1 + extent.depth > kMaxHierarchyDepth) {
    fail(pointer + "/prefab", "the template's objects would nest deeper than " +
                                  std::to_string(kMaxHierarchyDepth) + " levels here");
  }
  LoadScope::addObjects(extent.objects);

  GameObject* clone = nullptr;
  try {
    clone = &instantiate(*original, parent, false);
  } catch (const PlatformError& e) {  // a component that cannot be copied
    fail(pointer + "/prefab", e.what());
  }
  GameObject& instance = *clone;
  if (parent == nullptr) roots_.emplace_back(instance);
  instance.setName(templateName);
  if (const auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) fail(pointer + "/name", "expected a string");
    instance.setName(it->get<std::string>());
  }
  readCommonMembers(instance, node, pointer);
  // Applied after the common members, so where both touch the same object the "set" entry wins;
  // "active" follows and has the last word on the instance.
  if (const auto it = node.find("set"); it != node.end()) applyOverrides(instance, *it, pointer + "/set");
  if (const auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) fail(pointer + "/active", "expected true or false");
    instance.setActive(it->get<bool>());
  }
  return instance;
}

void SceneReader::readCommonMembers(GameObject& gameObject, const Json& node, const std::string& pointer) {
  if (const auto it = node.find("id"); it != node.end()) {
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
      fail(pointer + "/id", "expected a name");
    const std::string& id = it->get_ref<const std::string&>();
    // resolve splits "#id/child" at the first slash, so an id with a slash could never be found.
    if (id.find('/') != std::string::npos) fail(pointer + "/id", "an id may not contain '/'");
    if (!ids_.emplace(id, &gameObject).second) fail(pointer + "/id", "the id \"" + id + "\" is used twice");
  }
  if (const auto it = node.find("layer"); it != node.end()) {
    if (!it->is_string()) fail(pointer + "/layer", "expected a layer name");
    const int layer = ProjectSettings::nameToLayer(it->get_ref<const std::string&>());
    if (layer < 0) fail(pointer + "/layer", "no layer is named \"" + it->get<std::string>() + "\"");
    gameObject.setLayer(layer);
  }
  if (const auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string() || !ProjectSettings::hasTag(it->get_ref<const std::string&>())) {
      fail(pointer + "/tag", "expected one of the project's tags");
    }
    gameObject.setTag(it->get_ref<const std::string&>());
  }
  if (const auto it = node.find("transform"); it != node.end()) {
    readTransform(gameObject.transform(), *it, pointer + "/transform");
  }
  // Read after "transform", so for a node that gives both, the position in "rect" is written last.
  if (const auto it = node.find("rect"); it != node.end()) readRect(gameObject, *it, pointer + "/rect");
}

void SceneReader::readRect(GameObject& gameObject, const Json& json, const std::string& pointer) {
  // buildNode creates a node with "rect" as a RectTransform, so this fails only for an instance or
  // a "set" target whose template object has a plain transform.
  auto* rect = dynamic_cast<RectTransform*>(&gameObject.transform());
  if (rect == nullptr)
    fail(pointer, gameObject.name() + " is not a UI object (its template has no \"rect\")");
  if (!json.is_object()) fail(pointer, "expected an object with anchorMin, anchorMax, pivot, pos and size");
  RectAnchoring anchoring = rect->anchoring();
  RectData data{anchoring.anchorMin, anchoring.anchorMax, anchoring.pivot, rect->anchoredPosition(),
                anchoring.sizeDelta};
  // One pass is enough, as RectData has no reference fields. data starts from the current values
  // and is applied only after finish, so a bad member throws before the RectTransform changes.
  JsonFieldReader reader(json, source_, pointer, "rect", *this, JsonFieldReader::Pass::Values);
  visitFields(data, reader);
  reader.finish();
  anchoring.anchorMin = data.anchorMin;
  anchoring.anchorMax = data.anchorMax;
  anchoring.pivot = data.pivot;
  anchoring.sizeDelta = data.size;
  // Set after the anchoring, which keeps the anchored position it finds.
  rect->setAnchoring(anchoring);
  rect->setAnchoredPosition(data.pos);
}

void SceneReader::readTransform(Transform& transform, const Json& json, const std::string& pointer) {
  if (!json.is_object()) fail(pointer, "expected an object with pos, euler and scale");
  // The zero for euler only fills the slot, as the rotation is applied just when the JSON gives
  // one; position and scale start from the current values and are written back either way.
  TransformData data{transform.localPosition(), Vector3::zero(), transform.localScale()};
  JsonFieldReader reader(json, source_, pointer, "transform", *this, JsonFieldReader::Pass::Values);
  visitFields(data, reader);
  reader.finish();
  transform.setLocalPosition(data.pos);
  // Written only when given: a round trip through Euler angles could move a
  // template's rotation by a rounding step.
  if (json.contains("euler")) transform.setLocalEulerAngles(data.euler);
  transform.setLocalScale(data.scale);
}

void SceneReader::readComponents(GameObject& gameObject, const Json& list, const std::string& pointer) {
  if (!list.is_array()) fail(pointer, "expected an array of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& json = list[i];
    const std::string at = pointer + "/" + std::to_string(i);
    if (!json.is_object()) fail(at, "a component is an object with a \"type\"");
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) fail(at + "/type", "expected the component's type name");
    const ComponentType* componentType = ComponentRegistry::find(type->get_ref<const std::string&>());
    if (componentType == nullptr) {
      fail(at + "/type", "unknown component type \"" + type->get<std::string>() + "\"");
    }
    Component* added = nullptr;
    try {
      added = &gameObject.addComponent(*componentType);
    } catch (const PlatformError& e) {  // a transform, or a class that cannot be made
      fail(at + "/type", e.what());
    }
    Component& component = *added;
    readFields(component, json, at);
  }
}

void SceneReader::readFields(Component& component, const Json& json, const std::string& pointer) {
  if (const auto enabled = json.find("enabled"); enabled != json.end()) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr)
      fail(pointer + "/enabled", component.componentType().name() + " cannot be disabled");
    if (!enabled->is_boolean()) fail(pointer + "/enabled", "expected true or false");
    behaviour->setEnabled(enabled->get<bool>());
  }
  JsonFieldReader reader(json, source_, pointer, component.componentType().name(), *this,
                         JsonFieldReader::Pass::Values, kComponentMembers);
  component.componentType().visitFields(component, reader);
  reader.finish();
  // Keeps the address of json, not a copy, so it must stay in place until resolveReferences has
  // run. That is asked of the caller's document, and applyOverrides stores its merged JSON in
  // overrideFields_ for the same reason.
  pending_.push_back({Ref<Component>(component), &json, pointer});
}

void SceneReader::applyOverrides(GameObject& instance, const Json& set, const std::string& pointer) {
  if (!set.is_object()) fail(pointer, "expected an object of \"path.member\" overrides");
  // Entries are grouped per target first, so that each target is read once.
  struct Edit {
    std::string pointer;
    MemberTree members;
  };
  // The vectors keep the targets in the order they first appear; the maps hold indices into them,
  // which stay right when a vector grows and moves its elements.
  std::vector<std::pair<GameObject*, Edit>> objectEdits;
  std::vector<std::pair<Component*, Edit>> componentEdits;
  std::unordered_map<const GameObject*, std::size_t> objectEditOf;
  std::unordered_map<const Component*, std::size_t> componentEditOf;
  // Drops what earlier lookups left, since objects may have been added or renamed in between. All
  // paths are looked up before any edit is applied, so a rename in "set" does not change what the
  // other entries find.
  children_.clear();
  for (const auto& [key, value] : set.items()) {
    const std::string at = pointer + "/" + jsonPointerToken(key);
    const std::size_t colon = key.find(':');
    // With a colon the key names a component field, otherwise a member of the object. In that
    // second case the last dot splits, so a child name may contain dots: "a.b/c.name" gives path
    // "a.b/c" and member "name".
    const std::size_t split = colon != std::string::npos ? colon : key.rfind('.');
    if (split == std::string::npos) fail(at, "expected \"child/path.member\" or \"child/path:Type.field\"");
    const std::string path = key.substr(0, split);
    Transform* target = children_.find(instance.transform(), path);
    if (target == nullptr) fail(at, "no child \"" + path + "\" in " + instance.name());
    GameObject& object = target->gameObject();

    if (colon == std::string::npos) {
      const auto [place, added] = objectEditOf.try_emplace(&object, objectEdits.size());
      if (added) objectEdits.push_back({&object, {pointer + "/" + jsonPointerToken(path), {}}});
      const std::string_view member = std::string_view(key).substr(split + 1);
      objectEdits[place->second].second.members.set({&member, 1}, value);
      continue;
    }
    const std::string rest = key.substr(colon + 1);
    // "arm:Gun.stats.range" leaves rest as "Gun.stats.range", so typeName is "Gun" and members are
    // "stats" and "range". A key that ends right after the dot names no field and fails.
    const std::size_t dot = rest.find('.');
    if (dot == std::string::npos || dot + 1 == rest.size()) fail(at, "expected \"child/path:Type.field\"");
    const std::string typeName = rest.substr(0, dot);
    Component* component = nullptr;
    for (int i = 0; i < object.componentCount() && component == nullptr; ++i) {
      if (object.componentAt(i).componentType().name() == typeName) component = &object.componentAt(i);
    }
    if (component == nullptr) fail(at, object.name() + " has no " + typeName);
    // "a.b.c" sets member c of nested object b of field a.
    const std::vector<std::string_view> members = splitMembers(std::string_view(rest).substr(dot + 1));
    // Bounds the recursion in MemberTree::toJson.
    if (members.size() > kMaxJsonDepth)
      fail(at, "the field path nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    const auto [place, added] = componentEditOf.try_emplace(component, componentEdits.size());
    if (added) {
      componentEdits.push_back({component, {pointer + "/" + jsonPointerToken(path + ":" + typeName), {}}});
    }
    componentEdits[place->second].second.members.set(members, value);
  }

  for (const auto& [object, edit] : objectEdits) {
    // A local is enough here, unlike for components below: these members hold no references, so
    // nothing is queued that would point into it.
    const Json json = edit.members.toJson();
    const std::string& at = edit.pointer;
    // Each field starts from the object's current value except localEuler, layer and tag, which
    // need none because the setters below run only for members that were given.
    ObjectOverrides data{object->transform().localPosition(),
                         Vector3::zero(),
                         object->transform().localScale(),
                         object->activeSelf(),
                         object->name(),
                         "",
                         ""};
    JsonFieldReader reader(json, source_, at, "a template object", *this, JsonFieldReader::Pass::Values,
                           kRectMember);
    visitFields(data, reader);
    reader.finish();
    if (const auto rect = json.find("rect"); rect != json.end()) readRect(*object, *rect, at + "/rect");
    if (json.contains("localPosition")) object->transform().setLocalPosition(data.localPosition);
    if (json.contains("localEuler")) object->transform().setLocalEulerAngles(data.localEuler);
    if (json.contains("localScale")) object->transform().setLocalScale(data.localScale);
    if (json.contains("name")) object->setName(data.name);
    if (json.contains("layer")) {
      const int layer = ProjectSettings::nameToLayer(data.layer);
      if (layer < 0) fail(at + "/layer", "no layer is named \"" + data.layer + "\"");
      object->setLayer(layer);
    }
    if (json.contains("tag")) {
      if (!ProjectSettings::hasTag(data.tag)) fail(at + "/tag", "expected one of the project's tags");
      object->setTag(data.tag);
    }
    if (json.contains("active")) object->setActive(data.active);
  }
  for (const auto& [component, edit] : componentEdits)
    readFields(*component, overrideFields_.emplace_back(edit.members.toJson()), edit.pointer);
}

void SceneReader::resolveReferences() {
  // Objects may have been renamed since the last lookup; "#id/child" paths go by the final names.
  children_.clear();
  for (const Pending& pending : pending_) {
    Component* component = pending.component.get();
    if (component == nullptr) continue;
    JsonFieldReader reader(*pending.json, source_, pending.pointer, component->componentType().name(), *this,
                           JsonFieldReader::Pass::References, kComponentMembers);
    // finish is not called, as unknown members were already reported in the value pass.
    component->componentType().visitFields(*component, reader);
  }
  pending_.clear();
}

Object* SceneReader::resolve(std::string_view text, const RefType& type, std::string& problem) {
  GameObject* target = nullptr;
  if (text.starts_with('#')) {
    // "#door/handle" has its slash at 5, so the id is the 4 characters "door" and the path is
    // "handle". Without a slash the rest of the text is the id and the object itself is the
    // target.
    const std::size_t slash = text.find('/');
    const std::string id(
        text.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1));
    const auto it = ids_.find(id);
    if (it == ids_.end()) {
      problem = "no object has the id \"" + id + "\" in this file";
      return nullptr;
    }
    target = it->second;
    if (slash != std::string_view::npos) {
      const std::string_view path = text.substr(slash + 1);
      Transform* child = children_.find(target->transform(), path);
      if (child == nullptr) {
        problem = "\"" + std::string(text) + "\": " + target->name() + " has no child \"" +
                  std::string(path) + "\"";
        return nullptr;
      }
      target = &child->gameObject();
    }
  } else if (text.starts_with("prefab:")) {
    const std::string name(text.substr(7));
    try {
      // The target is the loaded template itself, not a clone.
      target = &TemplateLibrary::load("prefabs/" + name + ".prefab.json");
    } catch (const AuthoredDataError& e) {
      problem = "cannot load template \"" + name + "\": " + e.what();
      return nullptr;
    }
  } else {
    problem = "\"" + std::string(text) + "\" is not a reference";
    return nullptr;
  }
  Object* object = type.pick(*target);
  if (object == nullptr) problem = "\"" + std::string(text) + "\" has no " + type.typeName();
  return object;
}

std::shared_ptr<Asset> SceneReader::resolveAsset(std::string_view text, const std::type_info& type,
                                                 std::string& problem) {
  // "asset:balls/red" gives prefix "asset" and name "balls/red", hence the file
  // "balls/red.asset.json". Only the first colon splits, so a name may hold more. Without a colon,
  // npos + 1 wraps to 0 and both prefix and name are the whole text.
  const std::size_t colon = text.find(':');
  const std::string_view prefix = text.substr(0, colon);
  const std::string name(text.substr(colon + 1));
  std::shared_ptr<Asset> asset;
  if (prefix == "asset") {
    const AssetType* assetType = AssetRegistry::find(type);
    // A field's class may be unregistered itself and still have registered kinds; loadKind then
    // gets the field's class to go by instead of an AssetType.
    if (assetType == nullptr && !AssetRegistry::hasKinds(type)) {
      problem = "the asset class of this field is not registered";
      return nullptr;
    }
    try {
      asset = assetType != nullptr ? AssetLibrary::load(name + ".asset.json", name, *assetType)
                                   : AssetLibrary::loadKind(name + ".asset.json", name, type);
    } catch (const AuthoredDataError& e) {
      problem = "cannot load asset \"" + name + "\": " + e.what();
      return nullptr;
    }
  } else if (const AssetRegistry::Loader* loader = AssetRegistry::findLoader(prefix)) {
    asset = AssetLibrary::loadReference(std::string(text), name, *loader, problem);
    if (!asset) {
      if (problem.empty()) problem = "no asset \"" + std::string(text) + "\"";
      return nullptr;
    }
  } else {
    problem = "no loader for \"" + std::string(prefix) + ":\" references";
    return nullptr;
  }
  const Asset& made = *asset;
  // A prefix loader is chosen by the text and not by the field, so what it made may be of another
  // class; typeid of the reference gives the object's real class.
  if (!AssetRegistry::fits(typeid(made), type)) {
    problem = "\"" + std::string(text) + "\" is not of the field's asset class";
    return nullptr;
  }
  return asset;
}

}  // namespace plat::detail
