#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/ContentIssue.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class JsonReadContext;
class Scene;
struct PendingReference;

// The content of one world: records, templates and scenes read from a content folder (one JSON
// file per asset, see content/README.md) plus the templates and scenes registered in code.
// Records live as long as the world and are referred to by plain pointers.
class ContentStore : public WorldService {
 public:
  explicit ContentStore(World& world);
  ~ContentStore() override;

  World& GetWorld() const { return world_; }

  // Reads every *.json file under `folder` (sub-folders too, in path order), then resolves the
  // references they make. Several folders may be loaded one after another; a later folder may
  // refer to what an earlier one holds. Every issue is also logged. Top-level sub-folders named
  // in `skipFolders` hold files other services read (translations) and are passed over.
  // A file that cannot be read, whatever the reason (malformed or too deep JSON, a value out of
  // range, a file too large), is an issue of that file and adds nothing; the others still load.
  ContentReport LoadFolder(const std::filesystem::path& folder, const std::vector<std::string>& skipFolders = {});
  // Reads one file as if it were the only file of a folder rooted at `root`.
  ContentReport LoadFile(const std::filesystem::path& file, const std::filesystem::path& root);

  // Records ------------------------------------------------------------------------------------
  // Adds a record made in code (generated defaults, tests) under `id`.
  template <class T>
  T* Add(std::string id, std::unique_ptr<T> record);
  // The record of kind T (or of a class derived from T) with that id; the first in id-then-path
  // order when two share it.
  template <class T>
  T* Find(std::string_view id) const;
  // Every record of kind T, classes derived from T included, in id order (then file path). With
  // `folder`, only the records whose file lies under it (a path relative to the content folder).
  template <class T>
  std::vector<T*> All(std::string_view folder = {}) const;
  // The same by registered class name.
  std::vector<DataAsset*> AllOfKind(std::string_view kindName, std::string_view folder = {}) const;
  DataAsset* FindOfKind(std::string_view kindName, std::string_view id) const;
  size_t RecordCount() const { return records_.size(); }

  // Resolves a reference text ("Name" or "Kind:Name") to a record of kind T; on failure returns
  // null and says why.
  template <class T>
  T* ResolveReference(std::string_view text, std::string& why) const;

  // Templates ----------------------------------------------------------------------------------
  // By name: a template file, else a code builder (this store's, then the registered ones),
  // built on first use.
  Template* FindTemplate(std::string_view name);
  Template* FindTemplateByKey(std::string_view key);
  // Templates of this store only (not registered builders), by name.
  void RegisterTemplate(std::string name, std::function<void(GameObject&)> build, std::string key = {});
  // Names of every template from files and builders, sorted.
  std::vector<std::string> TemplateNames() const;

  // Scenes -------------------------------------------------------------------------------------
  const SceneAsset* FindScene(std::string_view name);
  const SceneAsset* FindSceneByKey(std::string_view key);
  void RegisterScene(std::string name, SceneAsset::Builder build, std::string key = {});

  // The hidden scene that holds the prototypes (never loaded, never active).
  Scene& PrototypeScene();

 private:
  void ReadFile(const std::filesystem::path& file, const std::string& relative, ContentReport& report,
                std::vector<PendingReference>& references);
  void ReadFileContent(const std::filesystem::path& file, const std::string& relative, JsonReadContext& ctx);
  void ReadTemplateFile(const std::string& id, const std::string& relative, const nlohmann::json& json,
                        JsonReadContext& ctx);
  void ReadSceneFile(const std::string& id, const std::string& relative, const nlohmann::json& json,
                     JsonReadContext& ctx);
  void Finish(ContentReport& report, std::vector<PendingReference>& references);
  GameObject& NewHolder(const std::string& name);
  Template* BuildTemplate(const std::string& name, const std::string& key,
                          const std::function<void(GameObject&)>& build);
  // Keeps `record` in records_, after those that sort before it or equal to it.
  void InsertRecord(std::unique_ptr<DataAsset> record);
  std::vector<DataAsset*> Matching(std::string_view id) const;
  static std::string KindLabel(std::type_index type);

  World& world_;
  Scene* prototypes_ = nullptr;
  // The holder of the template or scene file being read, until it is stored.
  GameObject* unfinishedHolder_ = nullptr;
  std::vector<std::unique_ptr<DataAsset>> records_;  // sorted by (name, source)
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  std::map<std::string, std::unique_ptr<SceneAsset>, std::less<>> scenes_;
  struct LocalTemplateBuilder {
    std::string key;
    std::function<void(GameObject&)> build;
  };
  std::map<std::string, LocalTemplateBuilder, std::less<>> localTemplates_;
  struct LocalSceneBuilder {
    std::string key;
    SceneAsset::Builder build;
  };
  std::map<std::string, LocalSceneBuilder, std::less<>> localScenes_;
};

template <class T>
T* ContentStore::Add(std::string id, std::unique_ptr<T> record) {
  static_assert(std::is_base_of_v<DataAsset, T>);
  T* raw = record.get();
  raw->name_ = std::move(id);
  if (raw->kind_.empty()) {
    const auto key = std::type_index(typeid(*raw));
    raw->kind_ = KindLabel(key);
  }
  InsertRecord(std::move(record));
  return raw;
}

template <class T>
T* ContentStore::Find(std::string_view id) const {
  for (DataAsset* a : Matching(id))
    if (auto* t = dynamic_cast<T*>(a)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> ContentStore::All(std::string_view folder) const {
  std::vector<T*> out;
  for (const auto& r : records_) {
    if (!folder.empty() && r->SourcePath().compare(0, folder.size(), folder) != 0) continue;
    if (auto* t = dynamic_cast<T*>(r.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* ContentStore::ResolveReference(std::string_view text, std::string& why) const {
  std::string kind;
  std::string id(text);
  if (const size_t colon = id.find(':'); colon != std::string::npos) {
    kind = id.substr(0, colon);
    id = id.substr(colon + 1);
  }
  T* found = nullptr;
  std::string foundKind;
  for (DataAsset* a : Matching(id)) {
    auto* t = dynamic_cast<T*>(a);
    if (!t) continue;
    if (!kind.empty()) {
      DataAsset* kindMatch = FindOfKind(kind, id);
      if (kindMatch != a) continue;
    }
    if (!found) {
      found = t;
      foundKind = a->KindName();
    } else if (a->KindName() != foundKind) {
      why = "ambiguous reference '" + std::string(text) + "': " + foundKind + " and " + a->KindName() +
            " both have that name; write Kind:Name";
      return nullptr;
    }
  }
  if (!found) {
    why = "dangling reference: no " + (kind.empty() ? KindLabel(std::type_index(typeid(T))) : kind) + " named '" + id +
          "'";
  }
  return found;
}

}  // namespace Engine
