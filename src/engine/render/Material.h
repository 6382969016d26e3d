#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math/Color.h"

namespace Engine {

// How a surface is drawn: a shader's named values, its switched-on keywords and the queue it
// draws in. Headless it only keeps the settings, which a windowed front end reads.
class Material {
 public:
  // Opaque geometry draws in queue 2000 unless the shader says otherwise.
  static constexpr int32_t kGeometryQueue = 2000;

  explicit Material(std::string name = {}, int32_t shaderRenderQueue = kGeometryQueue)
      : name(std::move(name)), shaderRenderQueue_(shaderRenderQueue) {}

  std::string name;
  Color color{1, 1, 1, 1};

  void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
  void SetInt(std::string_view property, int32_t value) { SetFloat(property, static_cast<float>(value)); }
  // 0 for a property never set.
  float GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
  }
  int32_t GetInt(std::string_view property) const { return static_cast<int32_t>(GetFloat(property)); }
  bool HasProperty(std::string_view property) const { return floats_.find(property) != floats_.end(); }

  // Colour and texture properties (a texture by its asset key; empty for none).
  void SetColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }
  Color GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
  }
  void SetTexture(std::string_view property, std::string key) { textures_[std::string(property)] = std::move(key); }
  std::string GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
  }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
  }
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

  // -1 (or any negative value) goes back to the shader's own queue.
  void SetRenderQueue(int32_t queue) { renderQueue_ = queue < 0 ? -1 : queue; }
  int32_t RenderQueue() const { return renderQueue_ < 0 ? shaderRenderQueue_ : renderQueue_; }
  bool UsesShaderRenderQueue() const { return renderQueue_ < 0; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  int32_t shaderRenderQueue_;
  int32_t renderQueue_ = -1;
};

}  // namespace Engine
