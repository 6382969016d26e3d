#include "engine/window/TextureCache.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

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
  for (auto& [name, id] : named_)
    if (id != white_) glDeleteTextures(1, &id);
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
  if (auto it = named_.find(name); it != named_.end()) return it->second;
  uint32_t id = 0;
  const auto bytes = files_.Read(name);
  if (bytes && bytes->size() <= static_cast<size_t>(INT_MAX)) {
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);  // texture rows run bottom up
    if (uint8_t* pixels = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &channels, 4)) {
      id = UploadRgba(pixels, w, h);
      stbi_image_free(pixels);
    }
  }
  if (!id) {
    Log::Warning(
        "Picture '" + name + "' cannot be drawn: " +
        (bytes ? std::string("not a picture stb can read") : std::string("no such file under the content folder")));
    id = White();
  }
  named_[name] = id;
  return id;
}

uint32_t TextureCache::Of(const Texture2D& texture) {
  Uploaded& entry = textures_[&texture];
  if (entry.id && entry.version == texture.Version()) return entry.id;
  std::vector<uint8_t> rgba(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()) * 4);
  size_t at = 0;
  for (int32_t y = 0; y < texture.Height(); ++y)
    for (int32_t x = 0; x < texture.Width(); ++x) {
      const Color c = texture.GetPixel(x, y);
      for (float v : {c.r, c.g, c.b, c.a}) rgba[at++] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    }
  entry.id = UploadRgba(rgba.data(), texture.Width(), texture.Height(), entry.id);
  entry.version = texture.Version();
  return entry.id;
}

}  // namespace Engine
