#pragma once
// Builds scene objects from authored JSON nodes (the scene and template file
// form; see SceneManager). One reader per file: object ids ("#id") are local
// to the file. Reading is all or nothing: a problem throws AuthoredDataError
// and the reader's destructor destroys whatever it built, unless commit() was
// called. Waking is the caller's business (build inside a WakeBatch).
//
// A reader lives in a LoadScope for its file, so that what it reads through
// references (templates, assets) may not lead back to the file, and the
// objects it builds count towards its load's limit. Hierarchies may nest at
// most kMaxHierarchyDepth objects deep, template instances included.

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/io/json.hpp"
#include "platform/scene/asset_type.hpp"
#include "platform/scene/detail/child_index.hpp"
#include "platform/scene/detail/load_scope.hpp"
#include "platform/scene/detail/reference_resolver.hpp"

namespace plat::detail {

class SceneReader final : public ReferenceResolver {
 public:
  static constexpr std::size_t kMaxHierarchyDepth = 200;

  /// `source` names the file in messages (its path in the asset folder);
  /// `cycle` is the problem when reading it leads back to it (see LoadScope).
  SceneReader(std::string source, std::string_view cycle);
  ~SceneReader() override;
  SceneReader(const SceneReader&) = delete;
  SceneReader& operator=(const SceneReader&) = delete;

  /// A scene: an array of nodes, each built as a root object.
  void readScene(const Json& document);
  /// An object template: one node.
  GameObject& readTemplate(const Json& document);
  /// An asset: an object of the asset's fields.
  /// `handled` members of the document are the caller's.
  void readAsset(const Json& document, Asset& asset, const AssetType& type,
                 std::span<const std::string_view> handled = {});

  /// Keeps what was built.
  void commit() { committed_ = true; }

  Object* resolve(std::string_view text, const RefType& type, std::string& problem) override;
  std::shared_ptr<Asset> resolveAsset(std::string_view text, const std::type_info& type,
                                      std::string& problem) override;

 private:
  // Fields whose references are resolved once every object exists.
  struct Pending {
    Ref<Component> component;
    const Json* json;
    std::string pointer;
  };

  // `depth` counts the node's level in its hierarchy, 1 for a root.
  GameObject& buildNode(const Json& node, const std::string& pointer, Transform* parent, std::size_t depth);
  GameObject& buildInstance(const Json& node, const std::string& pointer, Transform* parent,
                            std::size_t depth);
  void readCommonMembers(GameObject& gameObject, const Json& node, const std::string& pointer);
  void readTransform(Transform& transform, const Json& json, const std::string& pointer);
  void readRect(GameObject& gameObject, const Json& json, const std::string& pointer);
  void readComponents(GameObject& gameObject, const Json& list, const std::string& pointer);
  void applyOverrides(GameObject& instance, const Json& set, const std::string& pointer);
  void readFields(Component& component, const Json& json, const std::string& pointer);
  void resolveReferences();
  [[noreturn]] void fail(const std::string& pointer, std::string_view problem) const;

  std::string source_;
  LoadScope scope_;
  std::unordered_map<std::string, GameObject*> ids_;
  ChildIndex children_;  // cleared before each round of path lookups
  std::vector<Pending> pending_;
  std::deque<Json> overrideFields_;  // the merged "set" members of each overridden component
  std::vector<Ref<GameObject>> roots_;
  bool committed_ = false;
};

}  // namespace plat::detail
