#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Component;
class RefRemap;

// Component classes known by name: templates create them by name and cloning copies them.
// Registration happens at start-up; afterwards the table is only read.
class ComponentTypes {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Copies the authored state of one component into another of the same type.
  using Copier = std::function<void(const Component& from, Component& to)>;
  // Run once the whole tree is copied: points `to`'s references to objects of the original tree
  // at their copies (`from` is the component it was copied from).
  using Remapper = std::function<void(const Component& from, Component& to, const RefRemap& map)>;

  struct Entry {
    std::string name;
    std::type_index type;
    Factory create;
    Copier copy;
    Remapper remap;  // may be empty: the type holds no references into its tree
  };

  template <class T>
  static void Register(std::string name, Copier copy = nullptr, Remapper remap = nullptr) {
    Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); }, std::move(copy),
              std::move(remap)});
  }
  static void Add(Entry entry);
  // Moves on every registration, so what was gathered from the table can tell it is stale.
  static uint64_t Generation();
  static const Entry* Find(std::string_view name);
  static const Entry* Find(std::type_index type);
};

}  // namespace Engine
