#pragma once
// Shader property ids: each distinct property name gets its own id, handed out in
// order of first use, so two names can never share an id. Ids are stable within a
// run only; store names, not ids.

#include <string>
#include <string_view>

namespace plat {

struct Shader {
  Shader() = delete;

  /// The id of the property name (the same name always gives the same id; ids start at 1).
  static int propertyToId(std::string_view name);
  /// The name an id was made from; empty for an id never handed out.
  static std::string propertyName(int id);
};

}  // namespace plat
