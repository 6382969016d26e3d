#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class GameObject;
class Scene;

// A scene as content: its root objects (kept as inactive prototypes, like a template's) and its
// settings, or a code builder that fills a new scene. The scene manager loads it by name or key.
class SceneAsset {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneAsset(std::string name, std::string key, std::string source, GameObject* prototypes, Builder builder,
             nlohmann::json settings);
  ~SceneAsset();
  SceneAsset(const SceneAsset&) = delete;
  SceneAsset& operator=(const SceneAsset&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Key() const { return key_; }
  const std::string& SourcePath() const { return source_; }
  // The file's "settings" object as authored (empty object when none), for the systems that use it.
  const nlohmann::json& Settings() const { return *settings_; }

  // Puts copies of the scene's objects into `scene` as roots in authored order (every object
  // exists before any of them wakes), then runs the builder. A builder may throw: the caller
  // reports the load as failed.
  void Populate(Scene& scene) const;

 private:
  std::string name_;
  std::string key_;
  std::string source_;
  GameObject* prototypes_;  // inactive holder whose children are the scene's roots
  Builder builder_;
  std::unique_ptr<nlohmann::json> settings_;  // never null; held apart so this header needs no JSON
};

}  // namespace Engine
