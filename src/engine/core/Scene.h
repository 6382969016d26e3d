#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

// A set of game objects loaded together. The scene owns its objects; the root objects keep
// their order. Loading and switching scenes is the scene manager's business.
class Scene {
 public:
  Scene(World& world, std::string name, int32_t handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  int32_t Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  World& GetWorld() const { return world_; }

  const std::vector<GameObject*>& RootObjects() const {
    CompactRoots();
    return roots_;
  }
  size_t ObjectCount() const { return objects_.size(); }
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(GameObject* object, int32_t index = -1);
  void RemoveRoot(GameObject* object);
  void CompactRoots() const;

  World& world_;
  std::string name_;
  std::string path_;
  int32_t handle_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // Removed roots leave a null slot, squeezed out (order kept) before the list is next read.
  mutable std::vector<GameObject*> roots_;
  mutable size_t deadRoots_ = 0;
};

}  // namespace Engine
