#pragma once

// The field visitor. A record, component or value struct lists its authored fields once:
//
//   template <class V> void Fields(V& v) {
//     Base::Fields(v);                 // a base's fields first
//     v("maxSpeed", maxSpeed);         // any field type below
//   }
//
// and every walker (JSON loader, save-file adapter, component copier) is a visitor: a callable
// with `template <class T> void operator()(std::string_view name, T& member)`. A visitor decides
// what to do per type with the concepts below (or `KindOf<T>()`).
//
// Field types:
//   scalars      bool, int8..int64, uint8..uint64, float, double, std::string
//   enums        enum class; by name when EnumNames<E> is specialised, else by number
//   math         Vector2/3/4, Vector2Int/3Int, Quaternion, Color
//   records      any type with a Fields member (nested value records, Keyframe, AnimationCurve)
//   lists        std::vector<X> of any field type
//   maps         std::map<std::string, X> of any field type
//   references   `T*` to another asset, resolved by kind and name after every file is read:
//                T derived from DataAsset -> the record of kind T (or a kind derived from T);
//                T = GameObject -> the root of the template with that name;
//                T derived from Component -> that component on the root of the named template.
//                AssetReference -> a key the addressable loader resolves when asked (not at load).
//   handles      `Ref<T>` (T = GameObject or derived from Component), read as a `T*` reference.
//
// References of a component to objects of its own template are pointed at the copy's objects
// when the template is instantiated (RemapFields.h).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/math/VectorInt.h"

namespace Engine {

class Component;
class GameObject;

// ---- Enum names ---------------------------------------------------------------------------
// Give an enum its names by specialising EnumNames in namespace Engine:
//   template <> struct Engine::EnumNames<FuelType> {
//     static constexpr Engine::EnumName<FuelType> items[] = {{FuelType::Petrol, "Petrol"}, ...};
//   };
// or, when every name is the enumerator's own, list the enumerators once and derive both the
// enum and its names from that list (content files name the values, so a renamed enumerator
// is a renamed value):
//   #define FUEL_TYPE_VALUES(X) X(Petrol, 0) X(Electric, 1)
//   enum class FuelType : uint8_t { FUEL_TYPE_VALUES(ENGINE_ENUM_VALUE) };
//   ENGINE_ENUM_NAMES(FuelType, FUEL_TYPE_VALUES);   // at global scope
//   #undef FUEL_TYPE_VALUES
#define ENGINE_ENUM_VALUE(name, value) name = (value),
#define ENGINE_ENUM_NAME(name, value) {Enum::name, #name},
#define ENGINE_ENUM_NAMES(E, LIST)                                           \
  template <>                                                                \
  struct Engine::EnumNames<E> {                                              \
    using Enum = E;                                                          \
    static constexpr Engine::EnumName<E> items[] = {LIST(ENGINE_ENUM_NAME)}; \
  }
template <class E>
struct EnumName {
  E value;
  std::string_view name;
};
template <class E>
struct EnumNames {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::items;
};

template <class E>
std::optional<std::string_view> EnumToName(E e) {
  if constexpr (NamedEnum<E>) {
    for (const auto& item : EnumNames<E>::items)
      if (item.value == e) return item.name;
  }
  return std::nullopt;
}
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  if constexpr (NamedEnum<E>) {
    for (const auto& item : EnumNames<E>::items)
      if (item.name == name) return item.value;
  }
  return std::nullopt;
}

// ---- Type categories ----------------------------------------------------------------------
namespace detail {
struct FieldProbe {
  template <class T>
  void operator()(std::string_view, T&) {}
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
}  // namespace detail

template <class T>
concept HasFields = std::is_class_v<T> && requires(T& t, detail::FieldProbe& p) {
  t.Fields(p);
};

template <class T>
concept FieldInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;
template <class T>
concept FieldScalar =
    std::is_same_v<T, bool> || FieldInteger<T> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept FieldEnum = std::is_enum_v<T>;
template <class T>
concept FieldMath = MathValue<T>;
template <class T>
concept FieldList = detail::IsVector<T>::value;
template <class T>
concept FieldMap = detail::IsStringMap<T>::value;

// A pointer to another asset (see the list at the top). The pointee may be const.
template <class T>
concept FieldReference = std::is_pointer_v<T> &&
    (std::is_base_of_v<DataAsset, std::remove_cv_t<std::remove_pointer_t<T>>> ||
     std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<T>>> ||
     std::is_same_v<GameObject, std::remove_cv_t<std::remove_pointer_t<T>>>);
template <class T>
concept FieldRecordReference =
    FieldReference<T> && std::is_base_of_v<DataAsset, std::remove_cv_t<std::remove_pointer_t<T>>>;
template <class T>
concept FieldTemplateReference = FieldReference<T> && !FieldRecordReference<T>;
// A weak handle to a template's object, read like a template reference.
template <class T>
concept FieldHandle = detail::IsRef<T>::value && FieldTemplateReference<typename detail::IsRef<T>::Target*>;

// Fields a visitor can be handed, for static_asserts in visitors.
template <class T>
concept FieldType = FieldScalar<T> || FieldEnum<T> || FieldMath<T> || HasFields<T> || FieldList<T> || FieldMap<T> ||
    FieldReference<T> || FieldHandle<T> || std::is_same_v<T, AssetReference>;

// A run-time tag of a field's type, for walkers that describe rather than convert (save files).
enum class FieldKind : uint8_t {
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Vector2Int,
  Vector3Int,
  Quaternion,
  Color,
  Record,
  List,
  Map,
  Reference,
  AssetReference,
  Unsupported
};

template <class T>
constexpr FieldKind KindOf() {
  using U = std::remove_cv_t<T>;
  // sizeof(U) counts only for integers; clang-tidy also reports it for the pointer (reference) kinds.
  // NOLINTBEGIN(bugprone-sizeof-expression)
  if constexpr (std::is_same_v<U, bool>) return FieldKind::Bool;
  else if constexpr (FieldInteger<U> && std::is_signed_v<U> && sizeof(U) == 1) return FieldKind::Int8;
  else if constexpr (FieldInteger<U> && sizeof(U) == 1) return FieldKind::UInt8;
  else if constexpr (FieldInteger<U> && std::is_signed_v<U> && sizeof(U) == 2) return FieldKind::Int16;
  else if constexpr (FieldInteger<U> && sizeof(U) == 2) return FieldKind::UInt16;
  else if constexpr (FieldInteger<U> && std::is_signed_v<U> && sizeof(U) == 4) return FieldKind::Int32;
  else if constexpr (FieldInteger<U> && sizeof(U) == 4) return FieldKind::UInt32;
  else if constexpr (FieldInteger<U> && std::is_signed_v<U> && sizeof(U) == 8) return FieldKind::Int64;
  else if constexpr (FieldInteger<U> && sizeof(U) == 8) return FieldKind::UInt64;
  // NOLINTEND(bugprone-sizeof-expression)
  else if constexpr (std::is_same_v<U, float>) return FieldKind::Float;
  else if constexpr (std::is_same_v<U, double>) return FieldKind::Double;
  else if constexpr (std::is_same_v<U, std::string>) return FieldKind::String;
  else if constexpr (std::is_enum_v<U>) return FieldKind::Enum;
  else if constexpr (std::is_same_v<U, Vector2>) return FieldKind::Vector2;
  else if constexpr (std::is_same_v<U, Vector3>) return FieldKind::Vector3;
  else if constexpr (std::is_same_v<U, Vector4>) return FieldKind::Vector4;
  else if constexpr (std::is_same_v<U, Vector2Int>) return FieldKind::Vector2Int;
  else if constexpr (std::is_same_v<U, Vector3Int>) return FieldKind::Vector3Int;
  else if constexpr (std::is_same_v<U, Quaternion>) return FieldKind::Quaternion;
  else if constexpr (std::is_same_v<U, Color>) return FieldKind::Color;
  else if constexpr (std::is_same_v<U, AssetReference>) return FieldKind::AssetReference;
  else if constexpr (FieldReference<U> || FieldHandle<U>) return FieldKind::Reference;
  else if constexpr (FieldList<U>) return FieldKind::List;
  else if constexpr (FieldMap<U>) return FieldKind::Map;
  else if constexpr (HasFields<U>) return FieldKind::Record;
  else return FieldKind::Unsupported;
}

// ---- Walking ------------------------------------------------------------------------------
// Calls the record's Fields with the visitor.
template <class T, class V>
  requires HasFields<T>
void VisitFields(T& record, V& visitor) { record.Fields(visitor); }
// Read-only walk (writers, hashing, comparisons). The visitor must not change what it is handed:
// Fields is written once for both directions, so the members arrive as non-const references.
template <class T, class V>
  requires HasFields<T>
void VisitFields(const T& record, V& visitor) { const_cast<T&>(record).Fields(visitor); }

// The math types as records, for walkers that store them member by member.
template <class V, FieldMath T>
void MathFields(V& v, T& x) {
  x.Fields(v);
}

namespace detail {
struct FieldNameCollector {
  std::vector<std::string> out;
  template <class M>
  void operator()(std::string_view name, M&) {
    out.emplace_back(name);
  }
};
// The members' addresses in visiting order; the usual record's fit without a heap list (copies
// of templates are made often, each component copied through this).
struct FieldAddressCollector {
  static constexpr size_t kInline = 48;
  std::array<const void*, kInline> first{};
  std::vector<const void*> more;
  size_t count = 0;
  template <class M>
  void operator()(std::string_view, M& m) {
    if (count < kInline) first[count] = &m;
    else more.push_back(&m);
    ++count;
  }
  const void* At(size_t i) const { return i < kInline ? first[i] : more[i - kInline]; }
};
struct FieldAssigner {
  const FieldAddressCollector& from;
  size_t next = 0;
  template <class M>
  void operator()(std::string_view, M& m) {
    if (next < from.count) m = *static_cast<const M*>(from.At(next++));
  }
};
}  // namespace detail

// Names of a record's fields in declaration order (tests, tools, diagnostics).
template <class T>
  requires HasFields<T> std::vector<std::string> FieldNames(const T& record) {
    detail::FieldNameCollector names;
    VisitFields(record, names);
    return names.out;
  }

// Copies every authored field of `from` into `to` (same type). Members are matched by visiting
// order, so the two walks line up exactly; a field is copied by assignment.
template <class T>
  requires HasFields<T>
void CopyFields(const T& from, T& to) {
  detail::FieldAddressCollector collect;
  VisitFields(from, collect);
  detail::FieldAssigner assign{collect};
  to.Fields(assign);
}

}  // namespace Engine
