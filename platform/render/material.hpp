#pragma once
// Render settings shared by the renderers that use them: colours, textures and
// floats by shader property id. A copy (Material(other)) is a new material with
// the same values: renderers make one for their per-renderer material.

#include <map>
#include <memory>
#include <string_view>

#include "platform/core/asset.hpp"
#include "platform/io/json.hpp"
#include "platform/math/color.hpp"
#include "platform/render/texture.hpp"

namespace plat {

class Material final : public Asset {
 public:
  /// A material from authored data (textures are set in code):
  ///   {"color": [r, g, b, a], "floats": {"_Glossiness": 0.5},
  ///    "colors": {"_EmissionColor": [r, g, b]}}
  /// Every member is optional; a colour's alpha defaults to 1. Bad data is
  /// logged naming `sourceName` and gives null.
  static std::shared_ptr<Material> fromJson(const Json& data, std::string_view sourceName);

  Material() = default;
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  /// The "_Color" property (white until set).
  Color color() const;
  void setColor(Color color);
  /// The "_MainTex" property (null until set).
  std::shared_ptr<Texture> mainTexture() const;
  void setMainTexture(std::shared_ptr<Texture> texture);

  void setFloat(int propertyId, float value) { floats_[propertyId] = value; }
  void setFloat(std::string_view propertyName, float value);
  /// 0 for a property never set.
  float getFloat(int propertyId) const;
  float getFloat(std::string_view propertyName) const;

  void setColor(int propertyId, Color color) { colors_[propertyId] = color; }
  /// Clear (all zero) for a property never set; "_Color" defaults to white.
  Color getColor(int propertyId) const;

  void setTexture(int propertyId, std::shared_ptr<Texture> texture) {
    textures_[propertyId] = std::move(texture);
  }
  std::shared_ptr<Texture> getTexture(int propertyId) const;

  /// Whether a value of any kind was set for the property.
  bool hasProperty(int propertyId) const;

 private:
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace plat
