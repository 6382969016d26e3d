#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Component;

namespace detail {

// What dynamic_cast<T*> does to a component of one most-derived type: the offset of its T part,
// or "not a T". The answer depends on the most-derived type alone, so it is worked out once per
// type and thread and then read back without walking the class hierarchy.
struct CastAnswer {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
};
inline constexpr std::ptrdiff_t kNotThatType = std::numeric_limits<std::ptrdiff_t>::min();

}  // namespace detail

// dynamic_cast<T*>(component), remembered per most-derived type: the same answer, without the
// type-name compares of a cast that fails on the way (searching an object's components does
// that for every component it passes).
template <class T, class C>
T* ComponentAs(C* component) {
  static_assert(std::is_base_of_v<Component, std::remove_cv_t<C>>);
  if (!component) return nullptr;
  using Source = std::remove_cv_t<C>;
  // Sixteen answers per asked type and thread in eight pairs of places; a most-derived type may
  // sit in either place of its pair (the one worked out last is put in the first place).
  constexpr unsigned kBits = 4;
  thread_local constinit std::array<detail::CastAnswer, std::size_t{1} << kBits> answers{};
  const std::type_info* type = &typeid(*component);
  const auto key = reinterpret_cast<std::uintptr_t>(type);
  const std::size_t first = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)) & ~std::size_t{1};
  auto* bytes = reinterpret_cast<char*>(const_cast<Source*>(component));
  detail::CastAnswer* answer = &answers[first];
  if (answer->type != type) {
    detail::CastAnswer& second = answers[first ^ 1];
    if (second.type == type) {
      answer = &second;
    } else {
      T* cast = dynamic_cast<T*>(const_cast<Source*>(component));
      second = answers[first];
      answer->type = type;
      answer->offset =
          cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - bytes : detail::kNotThatType;
      return cast;
    }
  }
  return answer->offset == detail::kNotThatType ? nullptr : reinterpret_cast<T*>(bytes + answer->offset);
}

}  // namespace Engine
