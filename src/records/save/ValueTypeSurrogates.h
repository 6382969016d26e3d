/*
 * Declares one save adapter per small maths type and the helper that registers them all. Each
 * adapter is a pair of opposite steps: GetObjectData writes a value into a record, SetObjectData
 * overwrites a value from one.
 */
#pragma once

// Adapters of the small value types every save file may hold. Every key is required on reading.

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/math/VectorInt.h"
#include "engine/storage/SaveAdapters.h"

namespace Varkendel {

// Four float entries: r, g, b and a.
class ColorSerializationSurrogate final : public Engine::SaveAdapter<Engine::Color> {
 public:
  void GetObjectData(const Engine::Color& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Color& value, const Engine::SaveRecord& values) const override;
};

// Four float entries, x, y, z and w, kept as they are rather than as angles.
class QuaternionSerializationSurrogate final : public Engine::SaveAdapter<Engine::Quaternion> {
 public:
  void GetObjectData(const Engine::Quaternion& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Quaternion& value, const Engine::SaveRecord& values) const override;
};

// Two float entries, x and y.
class Vector2SerializationSurrogate final : public Engine::SaveAdapter<Engine::Vector2> {
 public:
  void GetObjectData(const Engine::Vector2& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Vector2& value, const Engine::SaveRecord& values) const override;
};

// Uses the same keys as the float version but 32-bit integer entries, so whole numbers stay exact.
class Vector2IntSerializationSurrogate final : public Engine::SaveAdapter<Engine::Vector2Int> {
 public:
  void GetObjectData(const Engine::Vector2Int& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Vector2Int& value, const Engine::SaveRecord& values) const override;
};

// Three float entries: x, y and z.
class Vector3SerializationSurrogate final : public Engine::SaveAdapter<Engine::Vector3> {
 public:
  void GetObjectData(const Engine::Vector3& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Vector3& value, const Engine::SaveRecord& values) const override;
};

// Three 32-bit integer entries, x, y and z.
class Vector3IntSerializationSurrogate final : public Engine::SaveAdapter<Engine::Vector3Int> {
 public:
  void GetObjectData(const Engine::Vector3Int& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Vector3Int& value, const Engine::SaveRecord& values) const override;
};

// Has the same four float keys as the quaternion adapter; only the value type tells them apart.
class Vector4SerializationSurrogate final : public Engine::SaveAdapter<Engine::Vector4> {
 public:
  void GetObjectData(const Engine::Vector4& value, Engine::SaveRecord& values) const override;
  void SetObjectData(Engine::Vector4& value, const Engine::SaveRecord& values) const override;
};

// Has no state; it only fills the adapter set that the caller owns.
class SurrogateSelectorExtension {
 public:
  // One adapter of each value type, in the order colour, quaternion, 2D integer vector,
  // 2D vector, 3D integer vector, 3D vector, 4D vector.
  static void AddAllValueTypeSurrogates(Engine::SaveAdapters& adapters);
};

}  // namespace Varkendel
