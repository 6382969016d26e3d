/*
 * Keeps the registered hooks and runs them. Add and AddBase fill the per-type tables; the first
 * request for a type, name and kind goes through Hooks to Resolve, which has Collect build the
 * list, stores it in the cache and adds a node to the lock-free front. Later requests end in
 * FindFast. The firing methods walk the finished list and hand whatever a hook throws to
 * LogCaught. All of it shares the one Table, whose lists, nodes and front tables are only ever
 * added to, which is what lets readers hold plain pointers into it.
 */
#include "base/utils/DevExtUtils.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Varkendel {

namespace {

// The cast takes a pointer to the derived object and returns one to its base part, whose address
// can differ when a class has several bases.
struct BaseLink {
  std::type_index base;
  std::function<void*(void*)> cast;
};

struct CacheKey {
  std::type_index type;
  std::string name;
  DevExtKind kind;
  bool operator<(const CacheKey& o) const {
    if (type != o.type) return type < o.type;
    if (kind != o.kind) return kind < o.kind;
    return name < o.name;
  }
};

// The front of the cache that firings read without the lock: open addressing over nodes that
// never change, keyed by the address of the type's name (one type may have more than one type
// object, and so more than one node, all pointing at its one list). Slots are only ever filled,
// under the lock; a larger table replaces a half-full one and the old one stays readable.
struct FastNode {
  const char* typeName;
  DevExtKind kind;
  std::string name;
  // Kept so that a larger table can be filled without hashing again, and so that most unequal
  // nodes are ruled out before the strings are compared.
  uint64_t hash;
  // Not owned: points at a list held by Table::cache, which stays at its address because cache
  // entries are not removed.
  const DevExtHookList* hooks;
};

// The number of slots must be a power of two, because probes wrap with size - 1 as a mask. AddFast
// keeps to this by starting at 64 and doubling.
struct FastTable {
  explicit FastTable(size_t size) : slots(size) {}
  std::vector<std::atomic<const FastNode*>> slots;
  size_t used = 0;  // under the lock
};

// The type name goes in by address, not by its characters, so a hash holds only within the running
// process. The closing shifts and multiplication carry high bits down into the low ones, which
// choose the slot.
uint64_t FastHash(const char* typeName, DevExtKind kind, std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ull ^ static_cast<uint64_t>(kind);
  for (const char c : name) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
  h ^= reinterpret_cast<uintptr_t>(typeName) * 0x9e3779b97f4a7c15ull;
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 29);
}

// The table is type data: filled at start-up, read by every world. The lock guards registration
// and the making of lists; hooks run outside it.
struct Table {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<const DevExtMethod>>> byType;
  std::unordered_map<std::type_index, std::vector<BaseLink>> bases;
  std::map<CacheKey, std::unique_ptr<DevExtHookList>> cache;
  std::atomic<FastTable*> fast = nullptr;
  // Outgrown tables stay here because a reader without the lock may still be probing one.
  std::vector<std::unique_ptr<FastTable>> fastTables;
  std::vector<std::unique_ptr<FastNode>> fastNodes;
};

Table& GetTable() {
  static Table table;
  return table;
}

// Null means "not in the front yet", not "no hooks": a type without hooks has a node with an empty
// list. A reader still on an outgrown table can miss a newer node and then simply takes the locked
// path. The acquire loads pair with the release stores, so a node's fields are complete once its
// pointer is seen.
const DevExtHookList* FindFast(const Table& t, const char* typeName, DevExtKind kind, std::string_view name,
                               uint64_t hash) {
  const FastTable* table = t.fast.load(std::memory_order_acquire);
  if (!table) return nullptr;
  const size_t mask = table->slots.size() - 1;
  // At most half full: the probe meets an empty slot long before it has been round the table.
  size_t at = hash & mask;
  for (size_t probe = 0; probe < table->slots.size(); ++probe, at = (at + 1) & mask) {
    const FastNode* node = table->slots[at].load(std::memory_order_acquire);
    if (!node) return nullptr;
    if (node->hash == hash && node->typeName == typeName && node->kind == kind && node->name == name)
      return node->hooks;
  }
  return nullptr;
}

void PutFast(FastTable& table, const FastNode* node) {
  const size_t mask = table.slots.size() - 1;
  size_t at = node->hash & mask;
  // The caller keeps the table at most half full, so a slot is free within it.
  for (size_t probe = 0; probe < table.slots.size() && table.slots[at].load(std::memory_order_relaxed); ++probe)
    at = (at + 1) & mask;
  table.slots[at].store(node, std::memory_order_release);
  ++table.used;
}

// Under the lock.
void AddFast(Table& t, std::unique_ptr<FastNode> node) {
  FastTable* table = t.fast.load(std::memory_order_relaxed);
  // With 64 slots the 32nd node still fits (2 * 32 = 64); the 33rd would make 66, so a table of
  // 128 is made first.
  if (!table || 2 * (table->used + 1) > table->slots.size()) {
    auto larger = std::make_unique<FastTable>(table ? 2 * table->slots.size() : 64);
    for (const auto& n : t.fastNodes) PutFast(*larger, n.get());
    table = larger.get();
    t.fastTables.push_back(std::move(larger));
    PutFast(*table, node.get());
    t.fastNodes.push_back(std::move(node));
    // Published last, when the old nodes and the new one are all in place, so no reader sees a
    // half-filled table.
    t.fast.store(table, std::memory_order_release);
    return;
  }
  PutFast(*table, node.get());
  t.fastNodes.push_back(std::move(node));
}

const Engine::Logger& HookLog() {
  static const Engine::Logger log{"DevExt"};
  return log;
}

// Own methods in registration order, then each base's (declaration order, depth first),
// skipping the private ones of bases.
void Collect(Table& t, std::type_index type, std::string_view name, DevExtKind kind, bool isBase,
             const std::function<void*(void*)>& adjust, std::vector<DevExtHookList::Entry>& out, int depth) {
  // Stops a type that was declared, directly or in a circle, as its own base. Resolve catches the
  // exception and keeps an empty list.
  if (depth > 64) throw std::runtime_error("base class chain too deep");
  if (auto it = t.byType.find(type); it != t.byType.end()) {
    for (const auto& m : it->second) {
      if (m->kind != kind || m->baseMethodName != name) continue;
      if (isBase && m->access == DevExtAccess::Private) continue;
      out.push_back({m, adjust});
    }
  }
  if (kind == DevExtKind::Static) return;  // static hooks are not inherited
  if (auto it = t.bases.find(type); it != t.bases.end()) {
    // A base reached along two paths is visited twice, and its methods are then listed twice.
    for (const BaseLink& link : it->second) {
      auto cast = link.cast;
      // Casts are joined from the fired type downwards: for C with base B with base A, a method of
      // A gets C to B, then B to A.
      std::function<void*(void*)> chained =
          adjust ? std::function<void*(void*)>([adjust, cast](void* p) { return cast(adjust(p)); }) : cast;
      Collect(t, link.base, name, kind, true, chained, out, depth + 1);
    }
  }
}

}  // namespace

void DevExtUtils::Add(DevExtMethod method) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  const std::type_index type = method.declaringType;
  // Repeats are not filtered, so a method registered twice runs twice; AddBase, by contrast,
  // ignores a repeated link.
  t.byType[type].push_back(std::make_shared<const DevExtMethod>(std::move(method)));
}

void DevExtUtils::AddBase(std::type_index derived, std::type_index base, std::function<void*(void*)> cast) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  auto& links = t.bases[derived];
  for (const BaseLink& l : links)
    if (l.base == base) return;
  links.push_back(BaseLink{base, std::move(cast)});
}

void DevExtUtils::CheckCount(const DevExtArgs& args, size_t expected) {
  if (args.size() != expected)
    throw std::invalid_argument("expected " + std::to_string(expected) + " arguments, given " +
                                std::to_string(args.size()));
}

// The locked path behind Hooks. Two threads can miss the front together; the second then finds the
// list in the cache, so both get the same one.
const DevExtHookList& DevExtUtils::Resolve(std::type_index type, std::string_view name, DevExtKind kind) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  CacheKey key{type, std::string(name), kind};
  auto it = t.cache.find(key);
  if (it == t.cache.end()) {
    // An empty list is kept if the search fails, so a broken type is searched once only.
    auto list = std::make_unique<DevExtHookList>();
    try {
      std::vector<DevExtHookList::Entry> found;
      // Collected into a local vector, so a search that throws halfway leaves no partial list
      // behind.
      Collect(t, type, name, kind, false, nullptr, found, 0);
      list = std::make_unique<DevExtHookList>(std::move(found));
    } catch (const std::exception& e) {
      HookLog().Error("Cannot list hook methods '" + std::string(name) + "': " + e.what());
    }
    it = t.cache.emplace(std::move(key), std::move(list)).first;
  }
  const char* typeName = type.name();
  const uint64_t hash = FastHash(typeName, kind, name);
  // Looked up again under the lock, since another thread may have added the node after the
  // caller's miss.
  if (!FindFast(t, typeName, kind, name, hash))
    AddFast(t, std::make_unique<FastNode>(FastNode{typeName, kind, std::string(name), hash, it->second.get()}));
  return *it->second;
}

const DevExtHookList& DevExtUtils::Hooks(std::type_index type, std::string_view name, DevExtKind kind) {
  const char* typeName = type.name();
  if (const DevExtHookList* hooks = FindFast(GetTable(), typeName, kind, name, FastHash(typeName, kind, name)))
    return *hooks;
  return Resolve(type, name, kind);
}

// Asking for the methods also fixes the list, just as a firing does.
std::vector<std::shared_ptr<const DevExtMethod>> DevExtUtils::Methods(std::type_index type, std::string_view name,
                                                                      DevExtKind kind) {
  std::vector<std::shared_ptr<const DevExtMethod>> out;
  for (const DevExtHookList::Entry& e : Hooks(type, name, kind).Entries()) out.push_back(e.method);
  return out;
}

// Static hooks carry no signature and fail here, while an empty list passes. Relaxed order is
// enough because the stored pointer only records a result that can be worked out again.
bool DevExtHookList::CheckUnboxed(const std::type_info& signature) const {
  for (const Entry& e : entries_)
    if (!e.method->unboxed || !e.method->signature || *e.method->signature != signature) return false;
  unboxedFor_.store(&signature, std::memory_order_relaxed);
  return true;
}

namespace {
std::string TypeName(std::type_index type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : type.name();
  // The demangled text is allocated with malloc and must be freed here; freeing null is allowed.
  std::free(readable);
  return out;
}
}  // namespace

void DevExtUtils::LogFailure(std::string_view name, std::type_index type, const std::string& what) {
  HookLog().Exception("Hook '" + std::string(name) + "' of " + TypeName(type) + " failed: " + what);
}

void DevExtUtils::LogCaught(std::string_view name, std::type_index type, std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::bad_any_cast& e) {
    LogFailure(name, type, std::string("arguments do not fit the hook's parameters (") + e.what() + ")");
  } catch (const std::exception& e) {
    LogFailure(name, type, e.what());
  } catch (...) {
    LogFailure(name, type, "unknown error");
  }
}

void DevExtUtils::InvokeStaticDevExtMethods(std::type_index type, std::string_view name, const DevExtArgs& args) {
  InvokeDevExtMethods(type, nullptr, name, DevExtKind::Static, args);
}

// The object pointer must be of exactly the given type, because each entry's cast starts from it.
// A throw skips the remaining hooks, but what earlier ones did stays done.
void DevExtUtils::InvokeDevExtMethods(std::type_index type, void* object, std::string_view name, DevExtKind kind,
                                      const DevExtArgs& args) {
  if (kind == DevExtKind::Instance && !object) return;
  try {
    for (const DevExtHookList::Entry& e : Hooks(type, name, kind).Entries()) {
      void* self = object && e.adjust ? e.adjust(object) : object;
      e.method->invoke(self, args);
    }
  } catch (...) {
    LogCaught(name, type, std::current_exception());
  }
}

std::any DevExtUtils::InvokeDevExtMethodsLoopItself(std::type_index type, std::any value, std::string_view name,
                                                    DevExtKind kind, const DevExtArgs& args,
                                                    const std::function<void*(std::any&)>& address) {
  return RunLoopItself(Hooks(type, name, kind), type, std::move(value), name, kind, args, address);
}

// A value of 10 through hooks that add 5 and then double gives 15, then 30; if the second throws,
// 15 is returned.
std::any DevExtUtils::RunLoopItself(const DevExtHookList& hooks, std::type_index type, std::any value,
                                    std::string_view name, DevExtKind kind, const DevExtArgs& args,
                                    const std::function<void*(std::any&)>& address) {
  std::any current = std::move(value);
  try {
    for (const DevExtHookList::Entry& e : hooks.Entries()) {
      // Asked for on each round, because the value held in current is replaced after each hook.
      void* self = kind == DevExtKind::Instance ? address(current) : nullptr;
      if (self && e.adjust) self = e.adjust(self);
      std::any next = e.method->invoke(self, args);
      // An empty or differently typed result counts as a failure, thrown before current is
      // overwritten so that the last good value survives.
      if (!next.has_value() || next.type() != current.type())
        throw std::runtime_error("a chained hook must return the value's own type");
      current = std::move(next);
    }
  } catch (...) {
    LogCaught(name, type, std::current_exception());
  }
  return current;
}

}  // namespace Varkendel
