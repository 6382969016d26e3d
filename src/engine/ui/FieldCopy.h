#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

namespace detail {
struct FieldCollector {
  std::vector<const void*> fields;
  template <class F>
  void operator()(const char*, F& field) {
    fields.push_back(&field);
  }
};
struct FieldAssigner {
  const std::vector<const void*>& fields;
  size_t next = 0;
  template <class F>
  void operator()(const char*, F& field) {
    field = *static_cast<const F*>(fields[next++]);
  }
};
}  // namespace detail

// Copies the authored fields a class lists in `template <class V> void Fields(V&)` from one
// object to another of the same class: the first walk collects the source's fields, the second
// assigns them in the same order. Serves the cloning entries of ComponentTypes.
template <class T>
void CopyFields(const T& from, T& to) {
  detail::FieldCollector collect;
  const_cast<T&>(from).Fields(collect);  // Fields only takes addresses here
  detail::FieldAssigner assign{collect.fields};
  to.Fields(assign);
}

}  // namespace Engine
