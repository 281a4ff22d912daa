/*
 * Keeps a material's values in three maps keyed by shader property id, and builds materials from
 * JSON. Property names turn into ids through Shader::propertyToId before they reach a map, and the
 * main colour and texture live in the same maps under fixed names. While fromJson fills a new
 * material, its helpers throw BadData at the first problem; fromJson turns that into one log line
 * and null, so a half-filled material never reaches the caller.
 */
#include "platform/render/material.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include "base/log.hpp"
#include "platform/render/shader.hpp"

namespace plat {

namespace {

// A problem in the authored data; caught once in fromJson.
struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `where` is the path used in the message, such as "floats._Glossiness must be a number".
float readNumber(const Json& value, const std::string& where) {
  const std::optional<float> number = floatFromJson(value);
  if (!number) throw BadData(where + " must be a number");
  return *number;
}

Color readColor(const Json& value, const std::string& where) {
  if (!value.is_array() || value.size() < 3 || value.size() > 4)
    throw BadData(where + " must be an array of 3 or 4 numbers");
  // [1, 0, 0] has no fourth entry and gets alpha 1; the size check above keeps these index reads
  // in range.
  const float alpha = value.size() == 4 ? readNumber(value[3], where) : 1.0f;
  return Color(readNumber(value[0], where), readNumber(value[1], where), readNumber(value[2], where), alpha);
}

// Calls read(name, value) for each member of the optional object member.
template <class F>
void forEachProperty(const Json& data, const char* member, F&& read) {
  // A missing member is fine and reads nothing, but one that is present must be an object.
  const auto it = data.find(member);
  if (it == data.end()) return;
  if (!it->is_object()) throw BadData(std::string("\"") + member + "\" must be an object of properties");
  for (const auto& [name, value] : it->items()) read(name, value, std::string(member) + "." + name);
}

int colorId() {
  // Looked up once and kept, which works because an id does not change within a run.
  static const int id = Shader::propertyToId("_Color");
  return id;
}

int mainTextureId() {
  static const int id = Shader::propertyToId("_MainTex");
  return id;
}

}  // namespace

std::shared_ptr<Material> Material::fromJson(const Json& data, std::string_view sourceName) {
  auto material = std::make_shared<Material>();
  try {
    if (!data.is_object()) throw BadData("a material is an object");
    // Unknown members are refused so that a misspelling such as "colour" is reported instead of
    // silently ignored.
    for (const auto& [key, value] : data.items())
      if (key != "color" && key != "floats" && key != "colors")
        throw BadData("unknown member \"" + key + "\" (color, floats, colors)");
    // Applied before "colors", so a "_Color" entry there overwrites this value.
    if (const auto it = data.find("color"); it != data.end()) material->setColor(readColor(*it, "color"));
    forEachProperty(data, "floats",
                    [&](const std::string& name, const Json& value, const std::string& where) {
                      material->setFloat(name, readNumber(value, where));
                    });
    forEachProperty(data, "colors",
                    [&](const std::string& name, const Json& value, const std::string& where) {
                      material->setColor(Shader::propertyToId(name), readColor(value, where));
                    });
  } catch (const BadData& problem) {
    base::Log::error("Material \"" + std::string(sourceName) + "\": " + problem.what());
    return nullptr;
  }
  material->setName(std::string(sourceName));
  return material;
}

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
  // Uses find, not operator[], so that reading an unset property does not insert it and change
  // what hasProperty answers.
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

// Tests for the key, not the value: a property set to 0 or to a null texture counts as set.
bool Material::hasProperty(int propertyId) const {
  return floats_.contains(propertyId) || colors_.contains(propertyId) || textures_.contains(propertyId);
}

}  // namespace plat
