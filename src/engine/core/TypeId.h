#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

// A small dense number per type, handed out on a type's first use in this process (thread-safe).
// It keys per-type tables (a world's services and single instances) by array index, so a look-up
// costs no type-name hash or compare. The numbers differ from run to run: never store or send them.
using TypeId = uint32_t;

namespace detail {
TypeId NextTypeId();

template <class T>
TypeId TypeIdOfUnqualified() {
  static const TypeId id = NextTypeId();
  return id;
}
}  // namespace detail

// `const T` and `T` share their number.
template <class T>
TypeId TypeIdOf() {
  return detail::TypeIdOfUnqualified<std::remove_cv_t<T>>();
}

}  // namespace Engine
