#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

// A named object tree to instantiate: read from a file under content/ or made by a code builder.
// The prototype lives, inactive, in a hidden scene of the world (its own components never wake);
// instances are copies whose components are copied through their registered copiers.
class Template {
 public:
  Template(std::string name, std::string key, std::string source, GameObject& root);
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& Name() const { return name_; }
  // The addressable key (the name unless the file gives an "address").
  const std::string& Key() const { return key_; }
  const std::string& SourcePath() const { return source_; }
  // The template's asset id: the 32-bit text hash of its name.
  int32_t AssetId() const;

  // The prototype's root. Read it (look at components, pass it to Instantiate); do not change it.
  GameObject& Root() const;

  // A copy in the active scene (or under `parent`), placed as authored.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;

  // Copies `original` as a root object of `scene`, which need not be the active scene.
  static GameObject* InstantiateInScene(const GameObject& original, Scene& scene);

 private:
  std::string name_;
  std::string key_;
  std::string source_;
  GameObject* root_;
};

}  // namespace Engine
