#pragma once
// An object hierarchy as JSON in the scene-file form (see SceneManager), for
// tests and debugging: name, layer, tag, active, transform (local pose), rect
// (UI objects), components with "enabled" (behaviours) and every declared
// field, children. The root carries "id": rootId. References are written as
// the reader takes them: "#rootId/child/path" inside the hierarchy,
// "prefab:NAME" for templates, null for none; assets as the "PREFIX:NAME"
// reference they were loaded by, else "asset:" and the asset's name; a
// reference to anything else as "<name (Type)>", which no reader accepts.

#include <string_view>

#include "platform/core/game_object.hpp"
#include "platform/io/json.hpp"

namespace plat {

Json dumpHierarchy(const GameObject& root, std::string_view rootId = "root");

}  // namespace plat
