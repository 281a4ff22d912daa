/*
 * Translates between property names and ids through one table for the whole process, filled as
 * names are first asked for. The map finds ids by name, and the vector finds names by id.
 */
#include "platform/render/shader.hpp"

#include <map>
#include <vector>

namespace plat {

namespace {

struct PropertyNames {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};

PropertyNames& propertyNames() {
  static PropertyNames table;
  return table;
}

}  // namespace

int Shader::propertyToId(std::string_view name) {
  PropertyNames& table = propertyNames();
  if (const auto found = table.ids.find(name); found != table.ids.end()) return found->second;
  table.names.emplace_back(name);
  // Taken after the name is appended, so the first name gets 1 and id n sits at index n - 1.
  const int id = static_cast<int>(table.names.size());
  table.ids.emplace(std::string(name), id);
  return id;
}

std::string Shader::propertyName(int id) {
  const PropertyNames& table = propertyNames();
  if (id < 1 || id > static_cast<int>(table.names.size())) return {};
  return table.names[static_cast<std::size_t>(id - 1)];
}

}  // namespace plat
