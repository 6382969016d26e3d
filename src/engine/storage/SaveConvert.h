/*
 * Turns C++ values into SaveValue trees and back through two recursive function templates that
 * choose a branch by type at compile time. A kind of value is stored and read in the same form, so
 * a change to one template has to be matched in the other. Classes without a branch of their own
 * become a SaveRecord, filled by an adapter or by the field visitors, which call back into the
 * templates for each member. The SaveRecord templates at the end start the recursion with the
 * record's own adapters.
 */
#pragma once

// Conversion of C++ values to save values and back: scalars and enums by their exact width, text,
// optionals (absent = Null), vectors (List), maps (Map), and records through their adapter or,
// without one, member by member through their Fields. Included by SaveRecord.h.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/storage/SaveAdapters.h"
#include "engine/storage/SaveRecord.h"

namespace Engine {

namespace detail {
// Only declared, so an integer that is not 1, 2, 4 or 8 bytes wide fails to compile. Size and sign
// alone decide: a 4-byte long and an int both give int32_t.
template <size_t N, bool Signed>
struct SaveIntOf;
template <>
struct SaveIntOf<1, false> {
  using type = uint8_t;
};
template <>
struct SaveIntOf<1, true> {
  using type = int8_t;
};
template <>
struct SaveIntOf<2, false> {
  using type = uint16_t;
};
template <>
struct SaveIntOf<2, true> {
  using type = int16_t;
};
template <>
struct SaveIntOf<4, false> {
  using type = uint32_t;
};
template <>
struct SaveIntOf<4, true> {
  using type = int32_t;
};
template <>
struct SaveIntOf<8, false> {
  using type = uint64_t;
};
template <>
struct SaveIntOf<8, true> {
  using type = int64_t;
};
// The exact-width type an integer (or an enum's underlying integer) is stored as.
template <class T>
using SaveIntFor = typename SaveIntOf<sizeof(T), std::is_signed_v<T>>::type;

template <class T>
struct IsSaveOptional : std::false_type {};
template <class T>
struct IsSaveOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSaveVector : std::false_type {};
template <class T, class A>
struct IsSaveVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSaveMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsSaveMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsSaveMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Thrown at run time because whether an adapter exists is known only then; by not returning, it
// keeps an empty record from being stored or read as the object.
[[noreturn]] void ThrowNoSaveAdapter(const std::type_info& type);
}  // namespace detail

template <class T>
SaveValue ToSaveValue(const T& value, const SaveAdapters* adapters);
template <class T>
void FromSaveValue(const SaveValue& value, T& out, const SaveAdapters* adapters, std::string_view key);

// Field visitors of the member-by-member fallback.
struct SaveFieldWriter {
  SaveRecord& record;
  const SaveAdapters* adapters;
  template <class M>
  void operator()(std::string_view name, M& member) {
    record.Add(std::string(name), ToSaveValue(static_cast<const M&>(member), adapters));
  }
};
struct SaveFieldCounter {
  size_t count = 0;
  template <class M>
  void operator()(std::string_view, M&) {
    ++count;
  }
};
struct SaveFieldReader {
  const SaveRecord& record;
  const SaveAdapters* adapters;
  template <class M>
  void operator()(std::string_view name, M& member) {
    // Looked up by name, so entry order does not matter and entries without a field are ignored,
    // while a missing one throws SaveKeyError.
    FromSaveValue(record.At(name), member, adapters, name);
  }
};

template <class T>
SaveValue ToSaveValue(const T& value, const SaveAdapters* adapters) {
  using U = std::remove_cv_t<T>;
  static_assert(!std::is_pointer_v<U>, "references to assets are not stored in save files");
  if constexpr (std::is_same_v<U, SaveValue>) {
    return value;
  } else if constexpr (std::is_same_v<U, SaveRecord> || std::is_same_v<U, SaveList> || std::is_same_v<U, SaveMap>) {
    return SaveValue(value);
  } else if constexpr (std::is_same_v<U, bool> || std::is_floating_point_v<U>) {
    // Tested before the integers, since bool is integral too and would be stored as uint8_t. A
    // long double is narrowed to double.
    if constexpr (std::is_same_v<U, long double>) return SaveValue(static_cast<double>(value));
    else return SaveValue(value);
  } else if constexpr (std::is_integral_v<U>) {
    return SaveValue(static_cast<detail::SaveIntFor<U>>(value));
  } else if constexpr (std::is_enum_v<U>) {
    using I = std::underlying_type_t<U>;
    // An enumerator 3 over uint16_t is stored as the uint16_t 3, so renumbering enumerators
    // changes what existing files mean.
    return SaveValue(static_cast<detail::SaveIntFor<I>>(static_cast<I>(value)));
  } else if constexpr (std::is_same_v<U, std::string>) {
    return SaveValue(value);
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return SaveValue();
  } else if constexpr (detail::IsSaveOptional<U>::value) {
    return value ? ToSaveValue(*value, adapters) : SaveValue();
  } else if constexpr (std::is_same_v<U, AssetReference>) {
    return SaveValue(value.key);
  } else if constexpr (detail::IsSaveVector<U>::value) {
    SaveList list;
    list.reserve(value.size());
    // The cast turns the proxy that iterating a std::vector<bool> can yield into a plain bool
    // before the conversion.
    for (const auto& item : value)
      list.push_back(ToSaveValue(static_cast<const typename U::value_type&>(item), adapters));
    return SaveValue(std::move(list));
  } else if constexpr (detail::IsSaveMap<U>::value) {
    SaveMap map;
    map.keys.reserve(value.size());
    map.values.reserve(value.size());
    for (const auto& [k, v] : value) map.Add(ToSaveValue(k, adapters), ToSaveValue(v, adapters));
    return SaveValue(std::move(map));
  } else {
    static_assert(std::is_class_v<U>, "type cannot be stored in a save file");
    SaveRecord record(adapters);
    // A registered adapter wins over Fields; a null adapters pointer leaves only Fields. A type
    // with neither still compiles and throws only when it is converted.
    if (const SaveAdapter<U>* adapter = adapters ? adapters->Find<U>() : nullptr) {
      adapter->GetObjectData(value, record);
    } else if constexpr (FieldMath<U>) {
      SaveFieldWriter writer{record, adapters};
      // MathFields takes a mutable object; SaveFieldWriter only reads its members, so the const
      // value stays unchanged.
      MathFields(writer, const_cast<U&>(value));
    } else if constexpr (HasFields<U>) {
      SaveFieldCounter counter;
      // A first pass counts the fields so that the second fills entries already reserved: 12
      // fields, one allocation for 12 entries.
      VisitFields(value, counter);
      record.Reserve(counter.count);
      SaveFieldWriter writer{record, adapters};
      VisitFields(value, writer);
    } else {
      detail::ThrowNoSaveAdapter(typeid(U));
    }
    return SaveValue(std::move(record));
  }
}

template <class T>
void FromSaveValue(const SaveValue& value, T& out, const SaveAdapters* adapters, std::string_view key) {
  using U = std::remove_cv_t<T>;
  static_assert(!std::is_pointer_v<U>, "references to assets are not stored in save files");
  if constexpr (std::is_same_v<U, SaveValue>) {
    out = value;
  } else if constexpr (std::is_same_v<U, SaveRecord> || std::is_same_v<U, SaveList> || std::is_same_v<U, SaveMap>) {
    out = value.As<U>(key);
  } else if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, float> || std::is_same_v<U, double>) {
    out = value.As<U>(key);
  } else if constexpr (std::is_same_v<U, long double>) {
    out = value.As<double>(key);
  } else if constexpr (std::is_integral_v<U>) {
    // U has the size and sign of the type asked for, so the cast back loses nothing; an 8-byte
    // long long, for one, is read as int64_t.
    out = static_cast<U>(value.As<detail::SaveIntFor<U>>(key));
  } else if constexpr (std::is_enum_v<U>) {
    using I = std::underlying_type_t<U>;
    out = static_cast<U>(static_cast<I>(value.As<detail::SaveIntFor<I>>(key)));
  } else if constexpr (std::is_same_v<U, std::string>) {
    // A text may be absent; read into a plain string that is the empty text.
    out = value.IsNull() ? std::string() : value.As<std::string>(key);
  } else if constexpr (detail::IsSaveOptional<U>::value) {
    if (value.IsNull()) {
      out.reset();
    } else {
      typename U::value_type inner{};
      FromSaveValue(value, inner, adapters, key);
      out = std::move(inner);
    }
  } else if constexpr (std::is_same_v<U, AssetReference>) {
    out.key = value.IsNull() ? std::string() : value.As<std::string>(key);
  } else if constexpr (detail::IsSaveVector<U>::value) {
    // Built aside and moved into out at the end, so a bad third item does not leave out holding
    // two. Null gives an empty vector.
    U result;
    if (!value.IsNull()) {
      const SaveList& list = value.As<SaveList>(key);
      result.reserve(list.size());
      for (const SaveValue& item : list) {
        typename U::value_type element{};
        FromSaveValue(item, element, adapters, key);
        result.push_back(std::move(element));
      }
    }
    out = std::move(result);
  } else if constexpr (detail::IsSaveMap<U>::value) {
    U result;
    if (!value.IsNull()) {
      const SaveMap& map = value.As<SaveMap>(key);
      for (size_t i = 0; i < map.Size(); ++i) {
        typename U::key_type k{};
        typename U::mapped_type v{};
        FromSaveValue(map.keys[i], k, adapters, key);
        FromSaveValue(map.values[i], v, adapters, key);
        // A key stored twice keeps its last value: the pairs (1, a) and (1, b) leave 1 mapped to
        // b.
        result.insert_or_assign(std::move(k), std::move(v));
      }
    }
    out = std::move(result);
  } else {
    static_assert(std::is_class_v<U>, "type cannot be read from a save file");
    const SaveRecord& record = value.As<SaveRecord>(key);
    // Starts from a default object, not from out, so members that neither adapter nor Fields set
    // lose what out held before.
    U result{};
    if (const SaveAdapter<U>* adapter = adapters ? adapters->Find<U>() : nullptr) {
      // GetValue calls made in the adapter use the adapters bound to this record, not the pointer
      // passed here.
      adapter->SetObjectData(result, record);
    } else if constexpr (FieldMath<U>) {
      SaveFieldReader reader{record, adapters};
      MathFields(reader, result);
    } else if constexpr (HasFields<U>) {
      SaveFieldReader reader{record, adapters};
      VisitFields(result, reader);
    } else {
      detail::ThrowNoSaveAdapter(typeid(U));
    }
    out = std::move(result);
  }
}

template <class T>
void SaveRecord::AddValue(std::string key, const T& value) {
  Add(std::move(key), ToSaveValue(value, adapters_));
}

template <class T>
T SaveRecord::GetValue(std::string_view key) const {
  T out{};
  FromSaveValue(At(key), out, adapters_, key);
  return out;
}

// False for a missing key and for a SaveError anywhere in the conversion; other exceptions, such
// as std::bad_alloc, pass through. out changes only on success.
template <class T>
bool SaveRecord::TryGetValue(std::string_view key, T& out) const {
  const SaveValue* value = Find(key);
  if (!value) return false;
  try {
    T read{};
    FromSaveValue(*value, read, adapters_, key);
    out = std::move(read);
    return true;
  } catch (const SaveError&) {
    return false;
  }
}

}  // namespace Engine
