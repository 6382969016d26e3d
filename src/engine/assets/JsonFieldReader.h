#pragma once

// Applies a JSON value onto a field through the field visitor. The target already holds its class
// defaults; a field missing from the JSON keeps its default. Problems are collected (never thrown)
// with the file and the field path, so one load reports every mistake at once.
//
// JSON forms accepted per field type:
//   bool true/false; integers (range-checked for the field's width; 3.0 is 3); float/double any
//   number within the type's range; std::string a string; enums a name from EnumNames<E> or a number; Vector2/3/4 and
//   Vector2Int/3Int [x, y, ...] or {"x":..}; Quaternion [x, y, z, w], {"x":..,"w":..} or Euler
//   degrees [x, y, z]; Color [r, g, b(, a)], {"r":..} or "#RRGGBB(AA)"; records an object;
//   AnimationCurve {"keys":[...]} or the key list alone, a key {"time":..} or [time, value(, in, out)];
//   lists an array; maps an object; references "Name", "Kind:Name" or null; AssetReference a key.

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// A reference read from a file, resolved once every file is read. `resolve` stores the target
// and returns "" or says why it could not.
struct PendingReference {
  std::string file;
  std::string field;
  std::function<std::string(ContentStore&)> resolve;
};

// Where a read is going: the file, and the lists its problems and references go to.
class JsonReadContext {
 public:
  JsonReadContext(std::string file, std::vector<ContentIssue>& issues, std::vector<PendingReference>& references)
      : file_(std::move(file)), issues_(issues), references_(references) {}

  const std::string& File() const { return file_; }
  void Error(const std::string& field, std::string message) {
    issues_.push_back({ContentIssueLevel::Error, file_, field, std::move(message)});
  }
  void Warning(const std::string& field, std::string message) {
    issues_.push_back({ContentIssueLevel::Warning, file_, field, std::move(message)});
  }
  void Defer(const std::string& field, std::function<std::string(ContentStore&)> resolve) {
    references_.push_back({file_, field, std::move(resolve)});
  }

 private:
  std::string file_;
  std::vector<ContentIssue>& issues_;
  std::vector<PendingReference>& references_;
};

// True when the number (is_number()) converts to a float without overflow.
bool JsonNumberFitsFloat(const nlohmann::json& j);

// Non-template readers (JsonFieldReader.cpp). Each returns false after reporting the problem.
bool ReadJsonMath(const nlohmann::json& j, Vector2& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonMath(const nlohmann::json& j, Vector3& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonMath(const nlohmann::json& j, Vector4& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonMath(const nlohmann::json& j, Vector2Int& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonMath(const nlohmann::json& j, Vector3Int& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonMath(const nlohmann::json& j, Quaternion& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonMath(const nlohmann::json& j, Color& out, const std::string& path, JsonReadContext& ctx);
bool ReadJsonKeyframe(const nlohmann::json& j, Keyframe& out, const std::string& path, JsonReadContext& ctx);
// Reads an integer into int64 (signed targets) or uint64 (unsigned) with the bounds given.
bool ReadJsonInteger(const nlohmann::json& j, int64_t min, uint64_t max, bool isSigned, int64_t& outSigned,
                     uint64_t& outUnsigned, const std::string& path, JsonReadContext& ctx);
// "Kind:Name" -> (Kind, Name); "Name" -> ("", Name).
std::pair<std::string, std::string> SplitReference(const std::string& text);
const char* JsonTypeName(const nlohmann::json& j);

template <class T>
void ReadJsonValue(const nlohmann::json& j, T& out, const std::string& path, JsonReadContext& ctx);

namespace detail {

template <class R>
struct JsonRecordVisitor {
  const nlohmann::json& object;
  const std::string& path;
  JsonReadContext& ctx;
  std::set<std::string, std::less<>> seen;

  template <class M>
  void operator()(std::string_view name, M& member) {
    static_assert(FieldType<M>, "this member type cannot be a field");
    seen.emplace(name);
    auto it = object.find(name);
    if (it == object.end()) return;
    std::string sub = path.empty() ? std::string(name) : path + "." + std::string(name);
    ReadJsonValue(*it, member, sub, ctx);
  }
};

// The object a reference names: a template's root by the template's name, or an object inside
// it by the path of child names after it ("Car/WheelFL/Model"); null with why not.
inline GameObject* ResolveTemplateObject(ContentStore& store, const std::string& text, std::string& why) {
  if (Template* t = store.FindTemplate(text)) return &t->Root();
  const size_t slash = text.find('/');
  Template* t = slash == std::string::npos ? nullptr : store.FindTemplate(text.substr(0, slash));
  if (!t) {
    why = "no template named '" + text + "'";
    return nullptr;
  }
  Transform* at = &t->Root().GetTransform();
  size_t start = slash + 1;
  while (at && start <= text.size()) {
    const size_t end = std::min(text.find('/', start), text.size());
    const std::string name = text.substr(start, end - start);
    Transform* next = nullptr;
    for (Transform* child : at->Children())
      if (child->GetGameObject().Name() == name) {
        next = child;
        break;
      }
    at = next;
    start = end + 1;
  }
  if (!at) why = "no object at '" + text + "'";
  return at ? &at->GetGameObject() : nullptr;
}

// The named object (ResolveTemplateObject), or the component of type Target on it; "" or why not.
template <class Target>
std::string ResolveTemplateReference(ContentStore& store, const std::string& text, Target*& out) {
  std::string why;
  GameObject* object = ResolveTemplateObject(store, text, why);
  if (!object) return why;
  if constexpr (std::is_same_v<Target, GameObject>) {
    out = object;
  } else {
    out = object->template GetComponent<Target>();
    if (!out) return "'" + text + "' has no component of the referenced type";
  }
  return {};
}

inline std::string IndexPath(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

}  // namespace detail

// Reads the object's keys into the record's fields; a key that is no field (and not in
// `reserved`) is reported as a warning.
template <class R>
void ReadJsonRecord(const nlohmann::json& object, R& record, const std::string& path, JsonReadContext& ctx,
                    std::initializer_list<std::string_view> reserved = {}) {
  if (!object.is_object()) {
    ctx.Error(path, std::string("expected an object, found ") + JsonTypeName(object));
    return;
  }
  detail::JsonRecordVisitor<R> visitor{object, path, ctx, {}};
  VisitFields(record, visitor);
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    if (visitor.seen.count(key)) continue;
    bool isReserved = false;
    for (std::string_view r : reserved) isReserved = isReserved || r == key;
    if (!isReserved) ctx.Warning(path.empty() ? key : path + "." + key, "unknown field");
  }
}

template <class T>
void ReadJsonValue(const nlohmann::json& j, T& out, const std::string& path, JsonReadContext& ctx) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return ctx.Error(path, std::string("expected true or false, found ") + JsonTypeName(j));
    out = j.get<bool>();
  } else if constexpr (FieldInteger<T>) {
    int64_t s = 0;
    uint64_t u = 0;
    constexpr bool isSigned = std::is_signed_v<T>;
    if (ReadJsonInteger(j, static_cast<int64_t>(std::numeric_limits<T>::min()),
                        static_cast<uint64_t>(std::numeric_limits<T>::max()), isSigned, s, u, path, ctx))
      out = isSigned ? static_cast<T>(s) : static_cast<T>(u);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return ctx.Error(path, std::string("expected a number, found ") + JsonTypeName(j));
    if constexpr (std::is_same_v<T, float>) {
      if (!JsonNumberFitsFloat(j)) return ctx.Error(path, "number " + j.dump() + " is out of range for the field");
    }
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return ctx.Error(path, std::string("expected a string, found ") + JsonTypeName(j));
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if (j.is_string()) {
      const std::string name = j.get<std::string>();
      if (auto v = EnumFromName<T>(name)) {
        out = *v;
      } else {
        ctx.Error(path, "unknown value '" + name + "'");
      }
      return;
    }
    U raw{};
    ReadJsonValue(j, raw, path, ctx);
    out = static_cast<T>(raw);
  } else if constexpr (FieldMath<T>) {
    T value = out;
    if (ReadJsonMath(j, value, path, ctx)) out = value;
  } else if constexpr (std::is_same_v<T, Keyframe>) {
    Keyframe k = out;
    if (ReadJsonKeyframe(j, k, path, ctx)) out = k;
  } else if constexpr (std::is_same_v<T, AnimationCurve>) {
    if (j.is_array()) {
      ReadJsonValue(j, out.keys, path + ".keys", ctx);
    } else {
      ReadJsonRecord(j, out, path, ctx);
    }
  } else if constexpr (std::is_same_v<T, AssetReference>) {
    if (j.is_null()) {
      out.key.clear();
    } else if (j.is_string()) {
      out.key = j.get<std::string>();
    } else {
      ctx.Error(path, std::string("expected an asset key, found ") + JsonTypeName(j));
    }
  } else if constexpr (FieldReference<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) return ctx.Error(path, std::string("expected a reference by name, found ") + JsonTypeName(j));
    const std::string text = j.get<std::string>();
    T* slot = &out;  // the owner is not moved after reading (records and prototypes stay put)
    ctx.Defer(path, [slot, text](ContentStore& store) -> std::string {
      if constexpr (std::is_base_of_v<DataAsset, Target>) {
        std::string why;
        *slot = store.ResolveReference<Target>(text, why);
        return why;
      } else {
        Target* target = nullptr;
        std::string why = detail::ResolveTemplateReference(store, text, target);
        if (why.empty()) *slot = target;
        return why;
      }
    });
  } else if constexpr (FieldHandle<T>) {
    using Target = typename detail::IsRef<T>::Target;
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) return ctx.Error(path, std::string("expected a reference by name, found ") + JsonTypeName(j));
    T* slot = &out;  // the owner is not moved after reading (prototypes stay put)
    ctx.Defer(path, [slot, text = j.get<std::string>()](ContentStore& store) -> std::string {
      Target* target = nullptr;
      std::string why = detail::ResolveTemplateReference(store, text, target);
      if (why.empty()) *slot = target;
      return why;
    });
  } else if constexpr (FieldList<T>) {
    if (!j.is_array()) return ctx.Error(path, std::string("expected a list, found ") + JsonTypeName(j));
    // Sized once before reading: deferred references keep the addresses of the elements.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) ReadJsonValue(j[i], out[i], detail::IndexPath(path, i), ctx);
  } else if constexpr (FieldMap<T>) {
    if (!j.is_object()) return ctx.Error(path, std::string("expected an object (a map), found ") + JsonTypeName(j));
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) ReadJsonValue(*it, out[it.key()], path + "." + it.key(), ctx);
  } else if constexpr (HasFields<T>) {
    ReadJsonRecord(j, out, path, ctx);
  } else {
    static_assert(FieldType<T>, "this member type cannot be a field");
  }
}

}  // namespace Engine
