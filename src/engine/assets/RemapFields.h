#pragma once

// Points a copied record's references into its original tree at the copy's objects. Walks the
// record's Fields: `Ref<T>` handles and pointers to scene objects (game objects, transforms,
// components) are looked up in the map; lists, arrays, optionals, maps and nested records are
// walked; every other field (records by pointer included: they are not scene objects) stays.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/RefRemap.h"

namespace Engine {

template <class T>
void RemapValue(T& value, const RefRemap& map);

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

struct RemapVisitor {
  const RefRemap& map;
  template <class M>
  void operator()(std::string_view, M& member) {
    RemapValue(member, map);
  }
};
}  // namespace detail

template <class T>
void RemapValue(T& value, const RefRemap& map) {
  if constexpr (detail::IsRef<T>::value) {
    map.Apply(value);
  } else if constexpr (std::is_pointer_v<T>) {
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) map.Apply(value);
  } else if constexpr (FieldList<T> || detail::IsArray<T>::value) {
    if constexpr (!std::is_same_v<typename T::value_type, bool>)
      for (auto& element : value) RemapValue(element, map);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (value) RemapValue(*value, map);
  } else if constexpr (FieldMap<T>) {
    for (auto& entry : value) RemapValue(entry.second, map);
  } else if constexpr (HasFields<T>) {
    detail::RemapVisitor visitor{map};
    VisitFields(value, visitor);
  }
}

// Remaps every field of `record` (a component or value record with Fields).
template <class T>
  requires HasFields<T>
void RemapFields(T& record, const RefRemap& map) {
  detail::RemapVisitor visitor{map};
  VisitFields(record, visitor);
}

}  // namespace Engine
