#pragma once

// Adapters of the small value types every save file may hold. Every key is required on reading.

#include "engine/core/math/Math.h"
#include "engine/storage/SaveAdapters.h"
#include "engine/storage/SaveRecord.h"

namespace Varkendel {

// A value type stored as its Fields, in their order, each under its field name.
template <Engine::MathValue T>
class FieldsSerializationSurrogate final : public Engine::SaveAdapter<T> {
 public:
  void GetObjectData(const T& value, Engine::SaveRecord& values) const override {
    Engine::SaveFieldWriter writer{values, nullptr};
    // Fields serves both directions; the writer only reads the members.
    const_cast<T&>(value).Fields(writer);
  }
  void SetObjectData(T& value, const Engine::SaveRecord& values) const override {
    T read;
    Engine::SaveFieldReader reader{values, nullptr};
    read.Fields(reader);
    value = read;
  }
};

using ColorSerializationSurrogate = FieldsSerializationSurrogate<Engine::Color>;
using QuaternionSerializationSurrogate = FieldsSerializationSurrogate<Engine::Quaternion>;
using Vector2SerializationSurrogate = FieldsSerializationSurrogate<Engine::Vector2>;
using Vector2IntSerializationSurrogate = FieldsSerializationSurrogate<Engine::Vector2Int>;
using Vector3SerializationSurrogate = FieldsSerializationSurrogate<Engine::Vector3>;
using Vector3IntSerializationSurrogate = FieldsSerializationSurrogate<Engine::Vector3Int>;
using Vector4SerializationSurrogate = FieldsSerializationSurrogate<Engine::Vector4>;

class SurrogateSelectorExtension {
 public:
  // One adapter of each value type, in the order colour, quaternion, 2D integer vector,
  // 2D vector, 3D integer vector, 3D vector, 4D vector.
  static void AddAllValueTypeSurrogates(Engine::SaveAdapters& adapters);
};

}  // namespace Varkendel
