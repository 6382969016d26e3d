#include "engine/core/ComponentTypes.h"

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
};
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
  t.byName[shared->name] = shared;
  t.byType.insert_or_assign(shared->type, shared);
}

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
