#pragma once

// Lists in save records: a count under key + "_Count" and one value per element under
// key + "_[" + index + "]" (plain decimal from 0). A whole list stored under the key alone is
// read as a fallback for older files, never written.

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveRecord.h"

namespace Varkendel {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

class SerializationInfoExtension {
 public:
  static std::string CountKey(std::string_view key) { return std::string(key) + "_Count"; }
  static std::string IndexKey(std::string_view key, size_t index) {
    return std::string(key) + "_[" + std::to_string(index) + "]";
  }

  // Elements held by shared pointer are reference records: a null one is stored absent.
  template <class T>
  static void AddListValue(Engine::SaveRecord& values, std::string_view key, const std::vector<T>& list) {
    values.AddInt32(CountKey(key), static_cast<int32_t>(list.size()));
    std::string indexKey(key);
    indexKey += "_[";
    const size_t prefix = indexKey.size();
    for (size_t i = 0; i < list.size(); ++i) {
      SetIndex(indexKey, prefix, i);
      values.Add(indexKey, ElementToValue(list[i], values));
    }
  }

  // Never fails for a missing count or fallback key; a missing or mistyped element under a count
  // fails the read (SaveError), as an absent element does for a value record. The count is read
  // from the file: one larger than the record's entries cannot be whole and fails before
  // anything is reserved for it.
  template <class T>
  static std::vector<T> GetListValue(const Engine::SaveRecord& values, std::string_view key) {
    std::vector<T> out;
    int32_t count = 0;
    if (values.TryGetValue(CountKey(key), count)) {
      if (count > 0 && static_cast<size_t>(count) > values.Size())
        throw Engine::SaveFormatError("save list '" + std::string(key) + "' counts " + std::to_string(count) +
                                      " elements in a record of " + std::to_string(values.Size()) + " entries");
      if (count > 0) out.reserve(static_cast<size_t>(count));
      // One buffer for every element's key: the prefix stays, the index is rewritten.
      std::string indexKey(key);
      indexKey += "_[";
      const size_t prefix = indexKey.size();
      for (int32_t i = 0; i < count; ++i) {
        SetIndex(indexKey, prefix, static_cast<size_t>(i));
        out.push_back(ElementFromValue<T>(values.At(indexKey), values, indexKey));
      }
      return out;
    }
    const Engine::SaveValue* whole = values.Find(key);
    if (!whole) return out;
    try {
      const Engine::SaveList& list = whole->As<Engine::SaveList>(key);
      std::vector<T> read;
      read.reserve(list.size());
      for (const Engine::SaveValue& item : list) read.push_back(ElementFromValue<T>(item, values, key));
      out = std::move(read);
    } catch (const Engine::SaveError&) {
      out.clear();
    }
    return out;
  }

 private:
  // `key` keeps its first `prefix` characters and ends in the index and the closing bracket.
  static void SetIndex(std::string& key, size_t prefix, size_t index) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    key.resize(prefix);
    key.append(digits, end);
    key += ']';
  }

  template <class T>
  static Engine::SaveValue ElementToValue(const T& element, const Engine::SaveRecord& values) {
    if constexpr (detail::IsSharedPtr<T>::value) {
      return element ? Engine::ToSaveValue(*element, values.Adapters()) : Engine::SaveValue();
    } else {
      return Engine::ToSaveValue(element, values.Adapters());
    }
  }
  template <class T>
  static T ElementFromValue(const Engine::SaveValue& value, const Engine::SaveRecord& values, std::string_view key) {
    if constexpr (detail::IsSharedPtr<T>::value) {
      if (value.IsNull()) return nullptr;
      auto element = std::make_shared<typename T::element_type>();
      Engine::FromSaveValue(value, *element, values.Adapters(), key);
      return element;
    } else {
      T element{};
      Engine::FromSaveValue(value, element, values.Adapters(), key);
      return element;
    }
  }
};

}  // namespace Varkendel
