#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Component;

// Component classes known by name: templates create them by name and cloning copies them.
// Registration happens at start-up; afterwards the table is only read.
class ComponentTypes {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Copies the authored state of one component into another of the same type.
  using Copier = std::function<void(const Component& from, Component& to)>;

  struct Entry {
    std::string name;
    std::type_index type;
    Factory create;
    Copier copy;
  };

  template <class T>
  static void Register(std::string name, Copier copy = nullptr) {
    Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); }, std::move(copy)});
  }
  static void Add(Entry entry);
  static const Entry* Find(std::string_view name);
  static const Entry* Find(std::type_index type);
};

}  // namespace Engine
