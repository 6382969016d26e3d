#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/AssetReference.h"

// Typed references authored data uses to name an engine layer, a scene and an object tag.

// One of the engine's 32 layers.
struct LayerRef {
  int32_t layerIndex = 0;

  int32_t LayerIndex() const { return layerIndex; }
  operator int32_t() const { return layerIndex; }  // NOLINT(google-explicit-constructor)
  // Layer 0 and indexes outside 1..31 are ignored.
  void Set(int32_t index) {
    if (index >= 1 && index <= 31) layerIndex = index;
  }
  int32_t Mask() const { return static_cast<int32_t>(1u << (static_cast<uint32_t>(layerIndex) & 31u)); }

  template <class V>
  void Fields(V& v) {
    v("layerIndex", layerIndex);
  }
};

// One scene, by name (the asset reference is only for authoring tools).
struct SceneRef {
  Engine::AssetReference sceneAsset;
  std::string sceneName;

  const std::string& SceneName() const { return sceneName; }
  void SetSceneName(std::string name) { sceneName = std::move(name); }
  operator const std::string&() const { return sceneName; }  // NOLINT(google-explicit-constructor)
  bool IsSet() const { return !sceneName.empty(); }

  template <class V>
  void Fields(V& v) {
    v("sceneAsset", sceneAsset);
    v("sceneName", sceneName);
  }
};

// One object tag.
struct TagRef {
  std::string tag;

  const std::string& Tag() const { return tag; }
  operator const std::string&() const { return tag; }  // NOLINT(google-explicit-constructor)
  void Set(std::string value) { tag = std::move(value); }

  template <class V>
  void Fields(V& v) {
    v("tag", tag);
  }
};
