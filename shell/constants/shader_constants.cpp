/*
 * Resolves the whole property table to ids on the first call; later calls only index into the
 * stored array.
 */
#include "shell/constants/shader_constants.hpp"

#include "platform/render/shader.hpp"

int ShaderConstants::Id(std::size_t field) {
  static const std::array<int, PropertyNames.size()> ids = [] {
    std::array<int, PropertyNames.size()> out{};
    for (std::size_t i = 0; i < PropertyNames.size(); ++i)
      out[i] = plat::Shader::propertyToId(PropertyNames[i]);
    return out;
  }();
  return ids[field];
}
