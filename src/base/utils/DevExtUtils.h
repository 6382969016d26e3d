#pragma once

// Named extension hooks. Add-on code registers a method under a hook name for a type; the
// type's owner fires the name at a fixed point of its work, with an argument list, and every
// method registered for that name runs in registration order. A failing method is logged and
// ends that run; the firing code always continues.
//
// Registration stands in for marking methods: it happens at start-up, before a type and name
// are first fired (the list for a type and name is fixed at its first firing). A firing finds
// its list without locking or allocating; code that fires one hook very often keeps the list
// (Hooks) and fires it directly, and the chained form then passes its values unboxed.
//
//   DevExtUtils::AddStatic<CharacterDataExtensions>("CloneTo", &MyCloneTo);        // void(Args...)
//   DevExtUtils::AddInstance<GameInstance>("LoadedGameData", &GameInstance::Mine);  // member function
//   DevExtUtils::DeclareBase<PlayerCharacterEntity, BaseCharacterEntity>();         // inherited hooks

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Varkendel {

using DevExtArgs = std::vector<std::any>;

enum class DevExtKind : uint8_t { Static = 0, Instance = 1 };
// Who sees an instance hook: private ones only on the declaring type itself.
enum class DevExtAccess : uint8_t { Public = 0, Protected = 1, Private = 2 };

struct DevExtMethod {
  std::string baseMethodName;  // the hook name it answers to
  DevExtKind kind = DevExtKind::Instance;
  DevExtAccess access = DevExtAccess::Public;
  std::type_index declaringType = typeid(void);
  // Called with the object (null for static hooks) and the arguments; returns the result (empty
  // for methods without one). Arguments that do not fit throw std::bad_any_cast.
  std::function<std::any(void* object, const DevExtArgs& args)> invoke;
  // The same call without boxing, for member functions: `signature` is the typeid of
  // R (*)(decayed parameters...), and `unboxed` takes the object, the storage the result is
  // constructed in (unused for void) and the address of each argument of exactly those types.
  const std::type_info* signature = nullptr;
  std::function<void(void* object, void* result, const void* const* args)> unboxed;
};

// The methods one firing of a type and hook name runs, in order, each with the cast from the
// fired type's object to its declaring type's (empty for the type's own). Made at the first
// firing and never changed after, so it is handed out by reference for the program's lifetime.
class DevExtHookList {
 public:
  struct Entry {
    std::shared_ptr<const DevExtMethod> method;
    std::function<void*(void*)> adjust;
  };
  DevExtHookList() = default;
  explicit DevExtHookList(std::vector<Entry> entries) : entries_(std::move(entries)) {}
  DevExtHookList(const DevExtHookList&) = delete;
  DevExtHookList& operator=(const DevExtHookList&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  // True when every method can be called unboxed with this signature (see DevExtMethod).
  bool AllUnboxed(const std::type_info& signature) const {
    return unboxedFor_.load(std::memory_order_relaxed) == &signature || CheckUnboxed(signature);
  }

 private:
  bool CheckUnboxed(const std::type_info& signature) const;

  std::vector<Entry> entries_;
  // The signature last found to fit every method: the list never changes, so it stays true.
  mutable std::atomic<const std::type_info*> unboxedFor_ = nullptr;
};

class DevExtUtils {
 public:
  // ---- registration -------------------------------------------------------------------------
  template <class Owner, class... Args>
  static void AddStatic(std::string name, void (*fn)(Args...)) {
    Add(DevExtMethod{std::move(name), DevExtKind::Static, DevExtAccess::Public, typeid(Owner),
                     [fn](void*, const DevExtArgs& args) -> std::any {
                       Call(fn, args, std::index_sequence_for<Args...>{});
                       return {};
                     },
                     nullptr, nullptr});
  }
  // Any callable taking the arguments (a lambda standing for a static method).
  template <class Owner, class... Args, class Fn>
  static void AddStaticFn(std::string name, Fn fn) {
    Add(DevExtMethod{std::move(name), DevExtKind::Static, DevExtAccess::Public, typeid(Owner),
                     [fn](void*, const DevExtArgs& args) -> std::any {
                       CallFn<Fn, Args...>(fn, args, std::index_sequence_for<Args...>{});
                       return {};
                     },
                     nullptr, nullptr});
  }
  // A member function of Owner. Its result (if any) is what the chained form passes on.
  template <class Owner, class R, class... Args>
  static void AddInstance(std::string name, R (Owner::*method)(Args...), DevExtAccess access = DevExtAccess::Public) {
    Add(DevExtMethod{std::move(name), DevExtKind::Instance, access, typeid(Owner),
                     [method](void* object, const DevExtArgs& args) -> std::any {
                       return CallMember(static_cast<Owner*>(object), method, args, std::index_sequence_for<Args...>{});
                     },
                     &typeid(R(*)(std::decay_t<Args>...)),
                     [method](void* object, void* result, const void* const* args) {
                       CallUnboxed(static_cast<Owner*>(object), method, result, args,
                                   std::index_sequence_for<Args...>{});
                     }});
  }
  template <class Owner, class R, class... Args>
  static void AddInstance(std::string name, R (Owner::*method)(Args...) const,
                          DevExtAccess access = DevExtAccess::Public) {
    Add(DevExtMethod{
        std::move(name), DevExtKind::Instance, access, typeid(Owner),
        [method](void* object, const DevExtArgs& args) -> std::any {
          return CallMember(static_cast<const Owner*>(object), method, args, std::index_sequence_for<Args...>{});
        },
        &typeid(R(*)(std::decay_t<Args>...)),
        [method](void* object, void* result, const void* const* args) {
          CallUnboxed(static_cast<const Owner*>(object), method, result, args, std::index_sequence_for<Args...>{});
        }});
  }
  // Instance hooks of Base are found on Derived objects (after Derived's own). Base classes are
  // declared in the order the class lists them.
  template <class Derived, class Base>
  static void DeclareBase() {
    static_assert(std::is_base_of_v<Base, Derived>);
    AddBase(typeid(Derived), typeid(Base),
            [](void* p) -> void* { return static_cast<Base*>(static_cast<Derived*>(p)); });
  }

  // ---- firing -------------------------------------------------------------------------------
  static void InvokeStaticDevExtMethods(std::type_index type, std::string_view name, const DevExtArgs& args = {});
  template <class T>
  static void InvokeStaticDevExtMethods(std::string_view name, const DevExtArgs& args = {}) {
    InvokeStaticDevExtMethods(typeid(T), name, args);
  }

  // On the object's most derived type (T must be polymorphic or exact). Nothing for null.
  template <class T>
  static void InvokeInstanceDevExtMethods(T* object, std::string_view name, const DevExtArgs& args = {}) {
    if (!object) return;
    InvokeDevExtMethods(typeid(*object), MostDerived(object), name, DevExtKind::Instance, args);
  }

  // Chained: each method runs on the previous one's result; returns the last good result (the
  // input when none ran or the first failed). The caller's value is never changed in place.
  template <class T>
  static T InvokeInstanceDevExtMethodsLoopItself(T value, std::string_view name, const DevExtArgs& args = {}) {
    std::any holder = value;
    std::any result = InvokeDevExtMethodsLoopItself(typeid(T), std::move(holder), name, DevExtKind::Instance, args,
                                                    [](std::any& h) -> void* { return std::any_cast<T>(&h); });
    if (T* t = std::any_cast<T>(&result)) return *t;
    return value;
  }

  // The chained form on a kept list (Hooks(typeid(T), name, DevExtKind::Instance)), with the
  // arguments as they are. When every method of the list takes exactly these argument types and
  // returns T, nothing is boxed or allocated; otherwise it runs as the form above.
  template <class T, class... A>
  static T InvokeInstanceDevExtMethodsLoopItself(const DevExtHookList& hooks, std::string_view name, T value,
                                                 const A&... args) {
    if (hooks.Empty()) return value;
    if (!hooks.AllUnboxed(typeid(T(*)(std::decay_t<A>...)))) {
      std::any result = RunLoopItself(hooks, typeid(T), std::any(value), name, DevExtKind::Instance,
                                      DevExtArgs{std::any(std::decay_t<A>(args))...},
                                      [](std::any& h) -> void* { return std::any_cast<T>(&h); });
      if (T* t = std::any_cast<T>(&result)) return *t;
      return value;
    }
    const void* argv[sizeof...(A) + 1] = {static_cast<const void*>(&args)..., nullptr};
    T current = std::move(value);
    try {
      for (const DevExtHookList::Entry& e : hooks.Entries()) {
        void* self = &current;
        if (e.adjust) self = e.adjust(self);
        alignas(T) unsigned char storage[sizeof(T)];
        e.method->unboxed(self, storage, argv);
        struct Made {
          T* value;
          ~Made() { value->~T(); }
        } next{std::launder(reinterpret_cast<T*>(storage))};
        current = std::move(*next.value);
      }
    } catch (...) {
      LogCaught(name, typeid(T), std::current_exception());
    }
    return current;
  }

  // The common workers.
  static void InvokeDevExtMethods(std::type_index type, void* object, std::string_view name, DevExtKind kind,
                                  const DevExtArgs& args);
  static std::any InvokeDevExtMethodsLoopItself(std::type_index type, std::any value, std::string_view name,
                                                DevExtKind kind, const DevExtArgs& args,
                                                const std::function<void*(std::any&)>& address);

  // The list a firing of (type, name, kind) runs, made at its first firing (this call, if none
  // came before) and the same object from then on.
  static const DevExtHookList& Hooks(std::type_index type, std::string_view name, DevExtKind kind);
  // The methods of that list.
  static std::vector<std::shared_ptr<const DevExtMethod>> Methods(std::type_index type, std::string_view name,
                                                                  DevExtKind kind);

 private:
  static void Add(DevExtMethod method);
  static void AddBase(std::type_index derived, std::type_index base, std::function<void*(void*)> cast);
  static const DevExtHookList& Resolve(std::type_index type, std::string_view name, DevExtKind kind);
  static std::any RunLoopItself(const DevExtHookList& hooks, std::type_index type, std::any value,
                                std::string_view name, DevExtKind kind, const DevExtArgs& args,
                                const std::function<void*(std::any&)>& address);
  static void LogFailure(std::string_view name, std::type_index type, const std::string& what);
  // Logs the exception a run of `name` ended with, as every form reports it.
  static void LogCaught(std::string_view name, std::type_index type, std::exception_ptr error);

  template <class T>
  static void* MostDerived(T* object) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<void*>(object);
    else return object;
  }
  template <class Fn, class... Args, size_t... I>
  static void CallFn(const Fn& fn, const DevExtArgs& args, std::index_sequence<I...>) {
    CheckCount(args, sizeof...(Args));
    fn(std::any_cast<std::decay_t<Args>>(args[I])...);
  }
  template <class... Args, size_t... I>
  static void Call(void (*fn)(Args...), const DevExtArgs& args, std::index_sequence<I...>) {
    CheckCount(args, sizeof...(Args));
    fn(std::any_cast<std::decay_t<Args>>(args[I])...);
  }
  template <class O, class M, size_t... I>
  static std::any CallMember(O* object, M method, const DevExtArgs& args, std::index_sequence<I...> seq) {
    return CallMemberTyped(object, method, args, seq);
  }
  template <class O, class R, class Owner, class... Args, size_t... I>
  static std::any CallMemberTyped(O* object, R (Owner::*method)(Args...), const DevExtArgs& args,
                                  std::index_sequence<I...>) {
    CheckCount(args, sizeof...(Args));
    if constexpr (std::is_void_v<R>) {
      (object->*method)(std::any_cast<std::decay_t<Args>>(args[I])...);
      return {};
    } else {
      return std::any((object->*method)(std::any_cast<std::decay_t<Args>>(args[I])...));
    }
  }
  template <class O, class R, class Owner, class... Args, size_t... I>
  static std::any CallMemberTyped(O* object, R (Owner::*method)(Args...) const, const DevExtArgs& args,
                                  std::index_sequence<I...>) {
    CheckCount(args, sizeof...(Args));
    if constexpr (std::is_void_v<R>) {
      (object->*method)(std::any_cast<std::decay_t<Args>>(args[I])...);
      return {};
    } else {
      return std::any((object->*method)(std::any_cast<std::decay_t<Args>>(args[I])...));
    }
  }
  template <class O, class R, class Owner, class... Args, size_t... I>
  static void CallUnboxed(O* object, R (Owner::*method)(Args...), [[maybe_unused]] void* result,
                          [[maybe_unused]] const void* const* args, std::index_sequence<I...>) {
    // Each argument is copied, as taking it out of its box copies it.
    if constexpr (std::is_void_v<R>) {
      (object->*method)(std::decay_t<Args>(*static_cast<const std::decay_t<Args>*>(args[I]))...);
    } else {
      ::new (result) R((object->*method)(std::decay_t<Args>(*static_cast<const std::decay_t<Args>*>(args[I]))...));
    }
  }
  template <class O, class R, class Owner, class... Args, size_t... I>
  static void CallUnboxed(O* object, R (Owner::*method)(Args...) const, [[maybe_unused]] void* result,
                          [[maybe_unused]] const void* const* args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (object->*method)(std::decay_t<Args>(*static_cast<const std::decay_t<Args>*>(args[I]))...);
    } else {
      ::new (result) R((object->*method)(std::decay_t<Args>(*static_cast<const std::decay_t<Args>*>(args[I]))...));
    }
  }
  static void CheckCount(const DevExtArgs& args, size_t expected);
};

}  // namespace Varkendel
