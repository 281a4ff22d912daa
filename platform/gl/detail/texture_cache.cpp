/*
 * Keeps one OpenGL texture per live texture object, found by address and checked through a weak
 * pointer, since a new object may take a freed one's address. get() returns the name and uploads
 * the pixels first when the copy is not fresh. It binds only when it uploads, so callers bind the
 * name themselves.
 */
#include "platform/gl/detail/texture_cache.hpp"

#include <epoxy/gl.h>

#include "platform/render/texture2d.hpp"

namespace plat::detail {

namespace {

void upload(GLuint name, int width, int height, const void* pixels, TextureWrapMode wrap) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Texture rows run from the bottom up, as GL's do.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default minifying filter reads mipmaps; none are made here, so without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint mode = wrap == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

TextureCache::TextureCache() {
  glGenTextures(1, &white_);
  const Color32 white(255, 255, 255, 255);
  upload(white_, 1, 1, &white, TextureWrapMode::Repeat);
}

TextureCache::~TextureCache() {
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

unsigned TextureCache::get(const std::shared_ptr<const Texture>& texture) {
  if (!texture || texture->width() < 1 || texture->height() < 1) return white_;
  Entry& entry = entries_[texture.get()];
  const auto* applied = dynamic_cast<const Texture2D*>(texture.get());
  const int applyCount = applied != nullptr ? applied->applyCount() : -1;
  // A count that went from 3 to 4 since the last upload makes the copy outdated, and it is
  // refilled under the same name. For other types the cast gives null, so they are never fresh.
  const bool fresh = entry.name != 0 && entry.texture.lock() == texture && applied != nullptr &&
                     entry.applyCount == applyCount;
  if (entry.name == 0) glGenTextures(1, &entry.name);
  if (!fresh) {
    entry.texture = texture;
    entry.applyCount = applyCount;
    upload(entry.name, texture->width(), texture->height(), texture->getPixels32().data(),
           texture->wrapMode());
  }
  return entry.name;
}

void TextureCache::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The key may point to a freed texture by now, so only the weak pointer is asked.
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat::detail
