#include "platform/render/material.hpp"

#include "platform/render/shader.hpp"

namespace plat {

namespace {

int colorId() {
  static const int id = Shader::propertyToId("_Color");
  return id;
}

int mainTextureId() {
  static const int id = Shader::propertyToId("_MainTex");
  return id;
}

}  // namespace

Color Material::color() const { return getColor(colorId()); }

void Material::setColor(Color color) { setColor(colorId(), color); }

std::shared_ptr<Texture> Material::mainTexture() const { return getTexture(mainTextureId()); }

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
  setTexture(mainTextureId(), std::move(texture));
}

void Material::setFloat(std::string_view propertyName, float value) {
  setFloat(Shader::propertyToId(propertyName), value);
}

float Material::getFloat(int propertyId) const {
  const auto found = floats_.find(propertyId);
  return found == floats_.end() ? 0.0f : found->second;
}

float Material::getFloat(std::string_view propertyName) const {
  return getFloat(Shader::propertyToId(propertyName));
}

Color Material::getColor(int propertyId) const {
  const auto found = colors_.find(propertyId);
  if (found != colors_.end()) return found->second;
  return propertyId == colorId() ? Color::white() : Color::clear();
}

std::shared_ptr<Texture> Material::getTexture(int propertyId) const {
  const auto found = textures_.find(propertyId);
  return found == textures_.end() ? nullptr : found->second;
}

bool Material::hasProperty(int propertyId) const {
  return floats_.contains(propertyId) || colors_.contains(propertyId) || textures_.contains(propertyId);
}

}  // namespace plat
