/*
 * Keeps one process-wide table of component entries, indexed by name and by type. Registration and
 * both lookups take the same mutex; the generation is an atomic read without it.
 */
#include "engine/core/ComponentTypes.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {
struct Table {
  std::mutex mutex;
  // Every entry ever registered stays alive, so a pointer from Find survives re-registration.
  std::vector<std::shared_ptr<ComponentTypes::Entry>> all;
  std::unordered_map<std::string, std::shared_ptr<ComponentTypes::Entry>> byName;
  std::unordered_map<std::type_index, std::shared_ptr<ComponentTypes::Entry>> byType;
  std::atomic<uint64_t> generation{0};
};
// Built on first use, so registrations made by static initialisers elsewhere find it ready.
Table& GetTable() {
  static Table table;
  return table;
}
}  // namespace

void ComponentTypes::Add(Entry entry) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  auto shared = std::make_shared<Entry>(std::move(entry));
  t.all.push_back(shared);
  // The newest registration wins for its name and its type. A type added again under a second name
  // is still found by the first name, with its older entry.
  t.byName[shared->name] = shared;
  t.byType.insert_or_assign(shared->type, shared);
  t.generation.fetch_add(1, std::memory_order_release);
}

uint64_t ComponentTypes::Generation() { return GetTable().generation.load(std::memory_order_acquire); }

const ComponentTypes::Entry* ComponentTypes::Find(std::string_view name) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  auto it = t.byName.find(std::string(name));
  return it == t.byName.end() ? nullptr : it->second.get();
}

const ComponentTypes::Entry* ComponentTypes::Find(std::type_index type) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  auto it = t.byType.find(type);
  return it == t.byType.end() ? nullptr : it->second.get();
}

}  // namespace Engine
