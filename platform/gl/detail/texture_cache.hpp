#pragma once
// The GPU copies of textures, for the scene and the UI: made on first use,
// refreshed when a Texture2D was applied again (other textures, such as render
// targets filled on the CPU, every time they are asked for), freed once the
// texture is gone. A 1 x 1 white texture stands for "no texture".

#include <memory>
#include <unordered_map>

#include "platform/render/texture.hpp"

namespace plat::detail {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture's name (the white one for null).
  unsigned get(const std::shared_ptr<const Texture>& texture);
  unsigned white() const { return white_; }
  /// Frees the copies of textures that no longer exist.
  void collect();

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    int applyCount = -1;
    unsigned name = 0;
  };

  std::unordered_map<const Texture*, Entry> entries_;
  unsigned white_ = 0;
};

}  // namespace plat::detail
