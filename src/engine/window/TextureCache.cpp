/*
 * Turns picture files and in-memory textures into OpenGL textures and keeps their ids until the
 * cache is destroyed. Named and NamedSize share Load, which reads a name once and remembers
 * failures as well, while Of compares versions to decide on a new upload. The calls that upload,
 * and the destructor, need the GL context to be current.
 */
#include "engine/window/TextureCache.h"

#include <epoxy/gl.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/window/PictureFile.h"

namespace Engine {

namespace {

// With an id in `into` the same texture is filled again, so ids handed out earlier stay valid; 0
// makes a new one.
uint32_t UploadRgba(const uint8_t* pixels, int32_t width, int32_t height, uint32_t into = 0) {
  GLuint id = into;
  if (id == 0) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

}  // namespace

TextureCache::~TextureCache() {
  // Names that failed to load share the white texture's id, so they are skipped here and it is
  // deleted once, below.
  for (auto& [name, picture] : named_)
    if (picture.id != white_) glDeleteTextures(1, &picture.id);
  for (auto& [texture, uploaded] : textures_) glDeleteTextures(1, &uploaded.id);
  if (white_) glDeleteTextures(1, &white_);
}

uint32_t TextureCache::White() {
  if (!white_) {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white_ = UploadRgba(pixel, 1, 1);
  }
  return white_;
}

uint32_t TextureCache::Named(const std::string& name) {
  if (name.empty()) return 0;
  return Load(name).id;
}

Vector2Int TextureCache::NamedSize(const std::string& name) {
  if (name.empty()) return {};
  return Load(name).size;
}

const TextureCache::Picture& TextureCache::Load(const std::string& name) {
  if (auto it = named_.find(name); it != named_.end()) return it->second;
  Picture loaded;
  const auto bytes = files_.Read(name);
  std::string error = "no such file under the content folder";
  if (bytes)
    if (const std::optional<RgbaPicture> picture = PictureFile::Decode(*bytes, error)) {
      loaded.id = UploadRgba(picture->pixels.data(), picture->width, picture->height);
      loaded.size = {picture->width, picture->height};
    }
  if (!loaded.id) {
    Log::Warning("Picture '" + name + "' cannot be drawn: " + error);
    loaded = {White(), {1, 1}};
  }
  return named_[name] = loaded;
}

uint32_t TextureCache::Of(const Texture2D& texture) {
  // A new entry starts with id 0, which forces the first upload whatever the version is.
  Uploaded& entry = textures_[&texture];
  if (entry.id && entry.version == texture.Version()) return entry.id;
  std::vector<uint8_t> rgba(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()) * 4);
  size_t at = 0;
  for (int32_t y = 0; y < texture.Height(); ++y)
    for (int32_t x = 0; x < texture.Width(); ++x) {
      // The row for y = 0 goes in first, and OpenGL places the first row at v = 0.
      const Color c = texture.GetPixel(x, y);
      for (float v : {c.r, c.g, c.b, c.a}) rgba[at++] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    }
  entry.id = UploadRgba(rgba.data(), texture.Width(), texture.Height(), entry.id);
  entry.version = texture.Version();
  return entry.id;
}

}  // namespace Engine
