/*
 * Keeps a table of hook methods by C++ type and runs them by name. Add and AddBase fill it;
 * Resolve gathers the hooks of a type and its bases once per type, name and kind, then answers
 * from the cache. Registration must therefore come before the first lookup it should affect. The
 * invoking methods run the hooks in the order found and log exceptions instead of passing them on.
 */
#include "records/utils/DevExtUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Varkendel {

namespace {

// `cast` turns a pointer to the derived object into one to its base part; under multiple
// inheritance the two addresses can differ.
struct BaseLink {
  std::type_index base;
  std::function<void*(void*)> cast;
};

// The order must compare all three fields, or the map would treat different lookups as one. The
// name comes last, so strings are compared only when type and kind are equal.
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

// The two lists run in parallel: adjust[i] prepares the object pointer for methods[i]. An empty
// function means the hook belongs to the type itself and needs no cast.
struct CachedEntry {
  std::vector<std::shared_ptr<const DevExtMethod>> methods;
  std::vector<std::function<void*(void*)>> adjust;
};

// The table is type data: filled at start-up, read by every world. The lock only guards the
// table itself; hooks run outside it.
struct Table {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<const DevExtMethod>>> byType;
  std::unordered_map<std::type_index, std::vector<BaseLink>> bases;
  std::map<CacheKey, CachedEntry> cache;
};

// Built on first use, so code that registers during static initialisation finds a ready table
// whatever the order of source files.
Table& GetTable() {
  static Table table;
  return table;
}

const Engine::Logger& HookLog() {
  static const Engine::Logger log{"DevExt"};
  return log;
}

// Own methods in registration order, then each base's (declaration order, depth first),
// skipping the private ones of bases.
void Collect(Table& t, std::type_index type, std::string_view name, DevExtKind kind, bool isBase,
             const std::function<void*(void*)>& adjust, CachedEntry& out, int depth) {
  // The starting type is depth 0, so depth 64 is still searched and 65 throws. This also ends a
  // search through base links that form a circle.
  if (depth > 64) throw std::runtime_error("base class chain too deep");
  if (auto it = t.byType.find(type); it != t.byType.end()) {
    for (const auto& m : it->second) {
      if (m->kind != kind || m->baseMethodName != name) continue;
      if (isBase && m->access == DevExtAccess::Private) continue;
      out.methods.push_back(m);
      out.adjust.push_back(adjust);
    }
  }
  if (kind == DevExtKind::Static) return;  // static hooks are not inherited
  if (auto it = t.bases.find(type); it != t.bases.end()) {
    for (const BaseLink& link : it->second) {
      // Casts are chained from the outside in. For C derived from B derived from A, the object
      // goes from C to B and then to A, as each link's cast accepts only a pointer to its own
      // derived type.
      auto cast = link.cast;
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
  // Copied out first, so the key does not depend on an object that has been moved from.
  const std::type_index type = method.declaringType;
  t.byType[type].push_back(std::make_shared<const DevExtMethod>(std::move(method)));
}

// Adding the same base twice keeps the first link, so its hooks are not gathered twice from one
// type. The order of calls sets the order in which bases are searched.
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

// Returns a copy made under the lock. Callers can then run hooks unlocked, and a hook may itself
// call Resolve without deadlocking on the non-recursive mutex.
std::vector<DevExtUtils::Resolved> DevExtUtils::Resolve(std::type_index type, std::string_view name, DevExtKind kind) {
  Table& t = GetTable();
  std::lock_guard lock(t.mutex);
  CacheKey key{type, std::string(name), kind};
  auto it = t.cache.find(key);
  if (it == t.cache.end()) {
    // The placeholder stays if the search fails, so a broken type is searched once only.
    it = t.cache.emplace(key, CachedEntry{}).first;
    try {
      // Filled apart from the cache, so a throw midway leaves the placeholder empty instead of
      // holding half the hooks.
      CachedEntry found;
      Collect(t, type, name, kind, false, nullptr, found, 0);
      it->second = std::move(found);
    } catch (const std::exception& e) {
      HookLog().Error("Cannot list hook methods '" + std::string(name) + "': " + e.what());
    }
  }
  std::vector<Resolved> out;
  out.reserve(it->second.methods.size());
  for (size_t i = 0; i < it->second.methods.size(); ++i) out.push_back({it->second.methods[i], it->second.adjust[i]});
  return out;
}

std::vector<std::shared_ptr<const DevExtMethod>> DevExtUtils::Methods(std::type_index type, std::string_view name,
                                                                      DevExtKind kind) {
  std::vector<std::shared_ptr<const DevExtMethod>> out;
  for (const Resolved& r : Resolve(type, name, kind)) out.push_back(r.method);
  return out;
}

namespace {
// __cxa_demangle allocates its result with malloc, hence the free, which accepts null too. If
// demangling fails, the raw type name is used.
std::string TypeName(std::type_index type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : type.name();
  std::free(readable);
  return out;
}
}  // namespace

void DevExtUtils::LogFailure(std::string_view name, std::type_index type, const std::string& what) {
  HookLog().Exception("Hook '" + std::string(name) + "' of " + TypeName(type) + " failed: " + what);
}

void DevExtUtils::InvokeStaticDevExtMethods(std::type_index type, std::string_view name, const DevExtArgs& args) {
  InvokeDevExtMethods(type, nullptr, name, DevExtKind::Static, args);
}

// An instance call without an object does nothing. The try block surrounds the whole loop, so the
// first hook that throws also ends the run for those after it.
void DevExtUtils::InvokeDevExtMethods(std::type_index type, void* object, std::string_view name, DevExtKind kind,
                                      const DevExtArgs& args) {
  if (kind == DevExtKind::Instance && !object) return;
  try {
    for (const Resolved& r : Resolve(type, name, kind)) {
      void* self = object && r.adjust ? r.adjust(object) : object;
      r.method->invoke(self, args);
    }
  } catch (const std::bad_any_cast& e) {
    LogFailure(name, type, std::string("arguments do not fit the hook's parameters (") + e.what() + ")");
  } catch (const std::exception& e) {
    LogFailure(name, type, e.what());
  } catch (...) {
    LogFailure(name, type, "unknown error");
  }
}

// Passes a value through the hooks in turn, each result becoming the next hook's object. With
// instance hooks that add 5 and then double, 10 becomes 15 and then 30; if the second throws, 15
// is returned.
std::any DevExtUtils::InvokeDevExtMethodsLoopItself(std::type_index type, std::any value, std::string_view name,
                                                    DevExtKind kind, const DevExtArgs& args,
                                                    const std::function<void*(std::any&)>& address) {
  std::any current = std::move(value);
  try {
    for (const Resolved& r : Resolve(type, name, kind)) {
      // Asked again on each pass, because `current` is replaced after each hook and an earlier
      // address may no longer be valid.
      void* self = kind == DevExtKind::Instance ? address(current) : nullptr;
      if (self && r.adjust) self = r.adjust(self);
      std::any next = r.method->invoke(self, args);
      // An int value whose hook returns a float, or nothing, ends the chain here, before `current`
      // is replaced.
      if (!next.has_value() || next.type() != current.type())
        throw std::runtime_error("a chained hook must return the value's own type");
      current = std::move(next);
    }
  } catch (const std::bad_any_cast& e) {
    LogFailure(name, type, std::string("arguments do not fit the hook's parameters (") + e.what() + ")");
  } catch (const std::exception& e) {
    LogFailure(name, type, e.what());
  } catch (...) {
    LogFailure(name, type, "unknown error");
  }
  return current;
}

}  // namespace Varkendel
