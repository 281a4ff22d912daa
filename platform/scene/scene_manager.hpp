#pragma once
// Loading scenes by name from the asset folder (scenes/NAME.scene.json), one
// scene at a time (single mode).
//
// A scene file is a JSON array of object nodes:
//   {"id": "shooter1", "name": "Shooter", "layer": "Default", "tag": "Untagged",
//    "active": true,
//    "transform": {"pos": [0, 0, -6], "euler": [0, 0, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "ShooterSerialized", "enabled": true,
//                    "ropeReloadDuration": 0.2, "ropeEndTransform": "#shooter1/Gun/RopeEnd"}],
//    "children": [...]}
// A UI node also has "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
// "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]} (anchored position and
// size delta) and gets a RectTransform.
// A node may instead be an instance of an object template (prefabs/NAME.prefab.json,
// one node in the same form):
//   {"prefab": "Shooter", "id": "shooter2", "transform": {...},
//    "set": {"Gun/RopeEnd.localPosition": [0, 1.2, 0.5],
//            "Gun:ShooterSerialized.ropeReloadDuration": 0.3}}
// "set" keys are "child/path.member" (localPosition, localEuler, localScale,
// active, name, layer, tag, and rect on UI objects: an object with some of the
// "rect" members), "child/path:ComponentType.field[.field]" or
// "child/path:ComponentType.enabled"; an empty path is the instance itself.
// Component members are the fields the component declares; missing members
// keep their defaults, unknown ones are errors. References: "#id/child/path" to
// an object of the same file (resolved once every object exists),
// "prefab:NAME" to a template, "asset:PATH" or "PREFIX:NAME" to an asset (see
// AssetRegistry), null for none; a reference to a component picks the first component of the
// field's class on the named object. A name or reference may not hold a NUL character.
//
// Limits, each a clear error: JSON nested deeper than 512 arrays and objects;
// a hierarchy deeper than 200 objects, template instances included; files read
// one inside another (templates and assets named by references) more than 64
// deep, or leading back to themselves; more than 100,000 objects built by one
// load, the templates it reads included.
//
// Loading builds the new scene's objects first; only when the whole file has
// been read are the objects of the old scene destroyed (all but those kept
// across loads), and then the new ones are woken (every awake and onEnable
// before any start). A bad file is logged (file and member named) and leaves
// the old scene as it was.

#include <memory>
#include <string_view>

#include "platform/core/async_operation.hpp"
#include "platform/scene/scene.hpp"

namespace plat {

class SceneManager {
 public:
  /// Replaces the loaded scene now. False (logged) when the scene cannot be loaded.
  static bool loadScene(std::string_view name);

  /// Replaces the loaded scene over the next frames, while the old one keeps
  /// running: at the start of the next frame the file is read (progress 0.9),
  /// at the start of the frame after it the scene is replaced and the
  /// operation is done. Loads requested together run one after another. A
  /// scene that cannot be loaded is logged, the old scene stays and the
  /// operation is done all the same (so that nothing waits for ever).
  static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);

  static Scene activeScene();

  /// Drops pending asynchronous loads.
  static void resetForTests();
};

}  // namespace plat
