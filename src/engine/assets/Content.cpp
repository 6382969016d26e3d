/*
 * Keeps the process-wide tables of record classes, component field readers and builders of
 * templates and scenes. Each registering function takes the one mutex, wraps its entry in a shared
 * pointer, appends it to a list that is never emptied and files it by name, type or both,
 * replacing an earlier entry there. The finders take the same mutex and return a plain pointer, or
 * null when nothing matches; the list keeps that pointer usable after the lock is released.
 */
#include "engine/assets/Content.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

// Every entry ever made is kept, so a pointer handed out stays valid if a name is registered again.
struct Tables {
  std::mutex mutex;
  // std::less<> lets a std::string_view be looked up without building a std::string.
  std::map<std::string, std::shared_ptr<Content::RecordType>, std::less<>> recordsByName;
  std::unordered_map<std::type_index, std::shared_ptr<Content::RecordType>> recordsByType;
  std::unordered_map<std::type_index, std::shared_ptr<Content::ComponentFieldsEntry>> components;
  std::map<std::string, std::shared_ptr<Content::TemplateBuilderEntry>, std::less<>> templates;
  std::map<std::string, std::shared_ptr<Content::SceneBuilderEntry>, std::less<>> scenes;
  std::vector<std::shared_ptr<const void>> everRegistered;
};
// The tables are made on the first call, so a registration that runs during static initialisation
// finds them ready.
Tables& GetTables() {
  static Tables tables;
  return tables;
}

template <class Map>
auto FindIn(const Map& map, std::string_view name) -> decltype(map.begin()->second.get()) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second.get();
}

template <class Map>
auto FindByKey(const Map& map, std::string_view key) -> decltype(map.begin()->second.get()) {
  // Keys have no index of their own, so this walks the map in name order; if two entries share a
  // key, the one whose name sorts first is found.
  for (const auto& [name, entry] : map)
    if (entry->key == key) return entry.get();
  return nullptr;
}

}  // namespace

void Content::AddRecordType(RecordType type) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  auto shared = std::make_shared<RecordType>(std::move(type));
  t.everRegistered.push_back(shared);
  // Both tables share one entry. A class registered under two names is found by either, while the
  // look-up by type gives the later registration.
  t.recordsByName[shared->name] = shared;
  t.recordsByType.insert_or_assign(shared->type, shared);
}

void Content::AddComponentFields(ComponentFieldsEntry entry) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  auto shared = std::make_shared<ComponentFieldsEntry>(std::move(entry));
  t.everRegistered.push_back(shared);
  t.components.insert_or_assign(shared->type, shared);
}

void Content::RegisterTemplate(std::string name, TemplateBuilder build, std::string key) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  // A template registered as "Truck" without a key is also found by the key "Truck".
  if (key.empty()) key = name;
  auto shared = std::make_shared<TemplateBuilderEntry>(TemplateBuilderEntry{name, std::move(key), std::move(build)});
  t.everRegistered.push_back(shared);
  t.templates[name] = shared;
}

void Content::RegisterScene(std::string name, SceneAsset::Builder build, std::string key) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  if (key.empty()) key = name;
  auto shared = std::make_shared<SceneBuilderEntry>(SceneBuilderEntry{name, std::move(key), std::move(build)});
  t.everRegistered.push_back(shared);
  t.scenes[name] = shared;
}

const Content::RecordType* Content::FindRecordType(std::string_view name) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  return FindIn(t.recordsByName, name);
}

const Content::RecordType* Content::FindRecordType(std::type_index type) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  auto it = t.recordsByType.find(type);
  return it == t.recordsByType.end() ? nullptr : it->second.get();
}

const Content::ComponentFieldsEntry* Content::FindComponentFields(std::type_index type) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  auto it = t.components.find(type);
  return it == t.components.end() ? nullptr : it->second.get();
}

const Content::TemplateBuilderEntry* Content::FindTemplateBuilder(std::string_view name) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  return FindIn(t.templates, name);
}

const Content::TemplateBuilderEntry* Content::FindTemplateBuilderByKey(std::string_view key) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  return FindByKey(t.templates, key);
}

const Content::SceneBuilderEntry* Content::FindSceneBuilder(std::string_view name) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  return FindIn(t.scenes, name);
}

const Content::SceneBuilderEntry* Content::FindSceneBuilderByKey(std::string_view key) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  return FindByKey(t.scenes, key);
}

// The names are copied while the lock is held and come out sorted, as the map iterates in name
// order.
std::vector<std::string> Content::TemplateBuilderNames() {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  std::vector<std::string> out;
  for (const auto& [name, entry] : t.templates) out.push_back(name);
  return out;
}

}  // namespace Engine
