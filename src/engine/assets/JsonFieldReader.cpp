/*
 * Turns JSON lists, objects, strings and numbers into the engine's vectors, rotations, colours,
 * curve keys and integers, and reports problems to the JsonReadContext under the field's path. The
 * ReadJsonMath overloads mostly copy the target's present components into a small array, hand it
 * to ReadFloats or ReadInts, and assign the target only after the whole value has been read. An
 * object that names some components therefore changes just those. Integers go through
 * ReadJsonInteger, which the templates in the header call too, so range rules and messages agree.
 */
#include "engine/assets/JsonFieldReader.h"

#include <cmath>

namespace Engine {

// The comparison is made in double because converting an out-of-range double to float is undefined
// behaviour. 1e39 is above the float limit of about 3.4e38 and fails, as does -1e39 through fabs.
bool JsonNumberFitsFloat(const nlohmann::json& j) {
  return std::fabs(j.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

namespace {

using nlohmann::json;

// Leaves out untouched on failure. Integers count as numbers here, so 3 and 3.0 both read as 3.0f.
bool ReadFloatElement(const json& j, float& out, const std::string& path, JsonReadContext& ctx) {
  if (!j.is_number()) {
    ctx.Error(path, std::string("expected a number, found ") + JsonTypeName(j));
    return false;
  }
  if (!JsonNumberFitsFloat(j)) {
    ctx.Error(path, "number " + j.dump() + " is out of range for the field");
    return false;
  }
  out = j.get<float>();
  return true;
}

// Reads n floats from an array [a, b, ...] or from an object with the given keys.
bool ReadFloats(const json& j, const char* const* keys, size_t n, float* out, const std::string& path,
                JsonReadContext& ctx, const char* what) {
  // Work happens on a copy, so an error in a later element cannot leave out half written. Starting
  // from the present values lets an object skip keys: {"y": 5} onto (1, 2, 3) gives (1, 5, 3). The
  // tests on n stop the copy reading past the end of a shorter out; n must be 1 to 4.
  float values[4] = {out[0], n > 1 ? out[1] : 0, n > 2 ? out[2] : 0, n > 3 ? out[3] : 0};
  if (j.is_array()) {
    // A list has no names to tell which components are meant, so its length must match exactly,
    // unlike the object form.
    if (j.size() != n) {
      ctx.Error(path, std::string("expected ") + what + " of " + std::to_string(n) + " numbers, found " +
                          std::to_string(j.size()));
      return false;
    }
    for (size_t i = 0; i < n; ++i)
      if (!ReadFloatElement(j[i], values[i], path + "[" + std::to_string(i) + "]", ctx)) return false;
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Only the first n keys are searched, so "z" is unknown to a 2-vector although the shared
      // key table holds it. An unknown key is a warning and the read still succeeds.
      size_t k = 0;
      while (k < n && it.key() != keys[k]) ++k;
      if (k == n) {
        ctx.Warning(path + "." + it.key(), "unknown field");
        continue;
      }
      if (!ReadFloatElement(*it, values[k], path + "." + it.key(), ctx)) return false;
    }
  } else {
    ctx.Error(path, std::string("expected ") + what + ", found " + JsonTypeName(j));
    return false;
  }
  for (size_t i = 0; i < n; ++i) out[i] = values[i];
  return true;
}

// The integer counterpart of ReadFloats, with the same all-or-nothing write to out. It reads
// out[1] unconditionally and holds three values, so n must be 2 or 3.
bool ReadInts(const json& j, const char* const* keys, size_t n, int32_t* out, const std::string& path,
              JsonReadContext& ctx, const char* what) {
  int32_t values[3] = {out[0], out[1], n > 2 ? out[2] : 0};
  auto readOne = [&](const json& v, const std::string& p, int32_t& dst) {
    int64_t s = 0;
    uint64_t u = 0;
    // Signed mode puts the result in s and leaves u unused. The int32 bounds passed here are what
    // make the narrowing cast below lossless.
    if (!ReadJsonInteger(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), true, s, u, p,
                         ctx))
      return false;
    dst = static_cast<int32_t>(s);
    return true;
  };
  if (j.is_array()) {
    if (j.size() != n) {
      ctx.Error(path, std::string("expected ") + what + " of " + std::to_string(n) + " integers, found " +
                          std::to_string(j.size()));
      return false;
    }
    for (size_t i = 0; i < n; ++i)
      if (!readOne(j[i], path + "[" + std::to_string(i) + "]", values[i])) return false;
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      size_t k = 0;
      while (k < n && it.key() != keys[k]) ++k;
      if (k == n) {
        ctx.Warning(path + "." + it.key(), "unknown field");
        continue;
      }
      if (!readOne(*it, path + "." + it.key(), values[k])) return false;
    }
  } else {
    ctx.Error(path, std::string("expected ") + what + ", found " + JsonTypeName(j));
    return false;
  }
  for (size_t i = 0; i < n; ++i) out[i] = values[i];
  return true;
}

// The order must match the order in which the overloads fill their arrays, since a key's index
// here is its slot there.
constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};

}  // namespace

// The wording carries its article so that it fits straight after "found " in a message. The
// results are string literals, so callers may keep the pointer.
const char* JsonTypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

// Writes just one of the two outputs, chosen by isSigned, and neither on failure. For a signed
// target, max must fit in int64, as it does when callers pass the limits of the target type.
bool ReadJsonInteger(const json& j, int64_t min, uint64_t max, bool isSigned, int64_t& outSigned, uint64_t& outUnsigned,
                     const std::string& path, JsonReadContext& ctx) {
  const std::string range = "[" + std::to_string(min) + ", " + std::to_string(max) + "]";
  // Unsigned has to be tested first: is_number_integer() is also true for unsigned values, and
  // reading one above the int64 maximum as int64 would turn it negative. With max 255, the value
  // 300 stops here as out of range.
  if (j.is_number_unsigned()) {
    const uint64_t v = j.get<uint64_t>();
    if (v > max) {
      ctx.Error(path, std::to_string(v) + " is out of range " + range);
      return false;
    }
    if (isSigned) outSigned = static_cast<int64_t>(v);
    else outUnsigned = v;
    return true;
  }
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    // The sign is checked before the cast because -1 cast to uint64 becomes a huge number, which
    // would fail the upper bound even where negatives are allowed.
    if (v < min || (v >= 0 && static_cast<uint64_t>(v) > max)) {
      ctx.Error(path, std::to_string(v) + " is out of range " + range);
      return false;
    }
    if (isSigned) outSigned = v;
    else outUnsigned = static_cast<uint64_t>(v);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Written as 3.0 by some tools: whole numbers are accepted, fractions are not.
    if (!std::isfinite(d) || std::trunc(d) != d) {
      ctx.Error(path, "expected an integer, found " + j.dump());
      return false;
    }
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) {
      ctx.Error(path, j.dump() + " is out of range " + range);
      return false;
    }
    if (isSigned) outSigned = static_cast<int64_t>(d);
    else outUnsigned = static_cast<uint64_t>(d);
    return true;
  }
  ctx.Error(path, std::string("expected an integer, found ") + JsonTypeName(j));
  return false;
}

// The same pattern serves the other vector overloads: seed v from out, read over it, and assign on
// success.
bool ReadJsonMath(const json& j, Vector2& out, const std::string& path, JsonReadContext& ctx) {
  float v[2] = {out.x, out.y};
  if (!ReadFloats(j, kXyzw, 2, v, path, ctx, "a 2-vector")) return false;
  out = {v[0], v[1]};
  return true;
}

bool ReadJsonMath(const json& j, Vector3& out, const std::string& path, JsonReadContext& ctx) {
  float v[3] = {out.x, out.y, out.z};
  if (!ReadFloats(j, kXyzw, 3, v, path, ctx, "a 3-vector")) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ReadJsonMath(const json& j, Vector4& out, const std::string& path, JsonReadContext& ctx) {
  float v[4] = {out.x, out.y, out.z, out.w};
  if (!ReadFloats(j, kXyzw, 4, v, path, ctx, "a 4-vector")) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadJsonMath(const json& j, Vector2Int& out, const std::string& path, JsonReadContext& ctx) {
  int32_t v[2] = {out.x, out.y};
  if (!ReadInts(j, kXyzw, 2, v, path, ctx, "a 2-int-vector")) return false;
  out = {v[0], v[1]};
  return true;
}

bool ReadJsonMath(const json& j, Vector3Int& out, const std::string& path, JsonReadContext& ctx) {
  int32_t v[3] = {out.x, out.y, out.z};
  if (!ReadInts(j, kXyzw, 3, v, path, ctx, "a 3-int-vector")) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ReadJsonMath(const json& j, Quaternion& out, const std::string& path, JsonReadContext& ctx) {
  // The list length alone selects Euler angles. An object is always read as quaternion components,
  // even if it names only x, y and z, in which case w keeps its present value.
  if (j.is_array() && j.size() == 3) {
    Vector3 euler;
    if (!ReadJsonMath(j, euler, path, ctx)) return false;
    out = Quaternion::Euler(euler);
    return true;
  }
  float v[4] = {out.x, out.y, out.z, out.w};
  if (!ReadFloats(j, kXyzw, 4, v, path, ctx, "a rotation (Euler [x, y, z] or quaternion [x, y, z, w])")) return false;
  out = Quaternion(v[0], v[1], v[2], v[3]);
  return true;
}

bool ReadJsonMath(const json& j, Color& out, const std::string& path, JsonReadContext& ctx) {
  if (j.is_string()) {
    // Parsed into a local so that a malformed string leaves out as it was.
    Color c;
    if (!Color::FromHtml(j.get<std::string>(), c)) {
      ctx.Error(path, "'" + j.get<std::string>() + "' is not a colour (#RRGGBB or #RRGGBBAA)");
      return false;
    }
    out = c;
    return true;
  }
  // Three numbers set alpha to 1 whatever the target held, while an object without "a" keeps it.
  // With a present alpha of 0.5, [1, 0, 0] gives alpha 1 but {"r": 1} stays at 0.5.
  if (j.is_array() && j.size() == 3) {
    float v[3] = {out.r, out.g, out.b};
    if (!ReadFloats(j, kRgba, 3, v, path, ctx, "a colour")) return false;
    out = Color(v[0], v[1], v[2], 1.0f);
    return true;
  }
  float v[4] = {out.r, out.g, out.b, out.a};
  if (!ReadFloats(j, kRgba, 4, v, path, ctx, "a colour")) return false;
  out = Color(v[0], v[1], v[2], v[3]);
  return true;
}

bool ReadJsonKeyframe(const json& j, Keyframe& out, const std::string& path, JsonReadContext& ctx) {
  if (j.is_array()) {
    if (j.size() != 2 && j.size() != 4) {
      ctx.Error(path, "expected a key [time, value] or [time, value, inTangent, outTangent]");
      return false;
    }
    // The short form leaves both tangents at zero: [0.5, 2] becomes time 0.5, value 2, tangents 0
    // and 0. The length check above keeps the index within v.
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i)
      if (!ReadFloatElement(j[i], v[i], path + "[" + std::to_string(i) + "]", ctx)) return false;
    out = Keyframe{v[0], v[1], v[2], v[3]};
    return true;
  }
  // ReadJsonRecord returns nothing, so this path yields true even when it has reported problems,
  // and the caller then stores the key with whatever fields were read.
  ReadJsonRecord(j, out, path, ctx);
  return true;
}

std::pair<std::string, std::string> SplitReference(const std::string& text) {
  // Splits at the first colon only, so "A:B:C" gives ("A", "B:C"). A leading colon gives an empty
  // kind, the same as no colon.
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return {std::string(), text};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace Engine
