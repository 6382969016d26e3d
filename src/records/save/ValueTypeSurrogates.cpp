/*
 * Translates colours, quaternions and vectors to and from save records, one named entry per
 * component. GetObjectData fills the record from the value and SetObjectData rebuilds the value
 * from it, so both must use the same keys and number kinds. AddAllValueTypeSurrogates hands one
 * adapter per type to the save system.
 */
#include "records/save/ValueTypeSurrogates.h"

#include <memory>

#include "engine/storage/SaveRecord.h"

namespace Varkendel {

using Engine::SaveRecord;

void ColorSerializationSurrogate::GetObjectData(const Engine::Color& c, SaveRecord& v) const {
  v.AddFloat("r", c.r);
  v.AddFloat("g", c.g);
  v.AddFloat("b", c.b);
  v.AddFloat("a", c.a);
}
// The colour is assigned only after all four reads are done, so a read that throws leaves `c` as
// it was.
void ColorSerializationSurrogate::SetObjectData(Engine::Color& c, const SaveRecord& v) const {
  c = Engine::Color(v.GetFloat("r"), v.GetFloat("g"), v.GetFloat("b"), v.GetFloat("a"));
}

void QuaternionSerializationSurrogate::GetObjectData(const Engine::Quaternion& q, SaveRecord& v) const {
  v.AddFloat("x", q.x);
  v.AddFloat("y", q.y);
  v.AddFloat("z", q.z);
  v.AddFloat("w", q.w);
}
// Components are set by name on a local value, which is copied to `q` only once complete. They are
// restored as stored, with no normalising.
void QuaternionSerializationSurrogate::SetObjectData(Engine::Quaternion& q, const SaveRecord& v) const {
  Engine::Quaternion read;
  read.x = v.GetFloat("x");
  read.y = v.GetFloat("y");
  read.z = v.GetFloat("z");
  read.w = v.GetFloat("w");
  q = read;
}

void Vector2SerializationSurrogate::GetObjectData(const Engine::Vector2& p, SaveRecord& v) const {
  v.AddFloat("x", p.x);
  v.AddFloat("y", p.y);
}
void Vector2SerializationSurrogate::SetObjectData(Engine::Vector2& p, const SaveRecord& v) const {
  Engine::Vector2 read;
  read.x = v.GetFloat("x");
  read.y = v.GetFloat("y");
  p = read;
}

// The keys match Vector2's, but the numbers are stored as 32-bit integers. A float would lose
// large ones: 16777217 would come back as 16777216.
void Vector2IntSerializationSurrogate::GetObjectData(const Engine::Vector2Int& p, SaveRecord& v) const {
  v.AddInt32("x", p.x);
  v.AddInt32("y", p.y);
}
void Vector2IntSerializationSurrogate::SetObjectData(Engine::Vector2Int& p, const SaveRecord& v) const {
  Engine::Vector2Int read;
  read.x = v.GetInt32("x");
  read.y = v.GetInt32("y");
  p = read;
}

void Vector3SerializationSurrogate::GetObjectData(const Engine::Vector3& p, SaveRecord& v) const {
  v.AddFloat("x", p.x);
  v.AddFloat("y", p.y);
  v.AddFloat("z", p.z);
}
// Like the other vector readers, this fills a local first, so the caller never sees a mix of old
// and new components if a read throws.
void Vector3SerializationSurrogate::SetObjectData(Engine::Vector3& p, const SaveRecord& v) const {
  Engine::Vector3 read;
  read.x = v.GetFloat("x");
  read.y = v.GetFloat("y");
  read.z = v.GetFloat("z");
  p = read;
}

void Vector3IntSerializationSurrogate::GetObjectData(const Engine::Vector3Int& p, SaveRecord& v) const {
  v.AddInt32("x", p.x);
  v.AddInt32("y", p.y);
  v.AddInt32("z", p.z);
}
// Must read with GetInt32, to match the AddInt32 calls in GetObjectData.
void Vector3IntSerializationSurrogate::SetObjectData(Engine::Vector3Int& p, const SaveRecord& v) const {
  Engine::Vector3Int read;
  read.x = v.GetInt32("x");
  read.y = v.GetInt32("y");
  read.z = v.GetInt32("z");
  p = read;
}

void Vector4SerializationSurrogate::GetObjectData(const Engine::Vector4& p, SaveRecord& v) const {
  v.AddFloat("x", p.x);
  v.AddFloat("y", p.y);
  v.AddFloat("z", p.z);
  v.AddFloat("w", p.w);
}
void Vector4SerializationSurrogate::SetObjectData(Engine::Vector4& p, const SaveRecord& v) const {
  Engine::Vector4 read;
  read.x = v.GetFloat("x");
  read.y = v.GetFloat("y");
  read.z = v.GetFloat("z");
  read.w = v.GetFloat("w");
  p = read;
}

// The adapters have no fields, so one shared const instance can serve each value of its type. A
// new adapter class takes effect only once it is added here.
void SurrogateSelectorExtension::AddAllValueTypeSurrogates(Engine::SaveAdapters& adapters) {
  adapters.Add<Engine::Color>(std::make_shared<const ColorSerializationSurrogate>());
  adapters.Add<Engine::Quaternion>(std::make_shared<const QuaternionSerializationSurrogate>());
  adapters.Add<Engine::Vector2Int>(std::make_shared<const Vector2IntSerializationSurrogate>());
  adapters.Add<Engine::Vector2>(std::make_shared<const Vector2SerializationSurrogate>());
  adapters.Add<Engine::Vector3Int>(std::make_shared<const Vector3IntSerializationSurrogate>());
  adapters.Add<Engine::Vector3>(std::make_shared<const Vector3SerializationSurrogate>());
  adapters.Add<Engine::Vector4>(std::make_shared<const Vector4SerializationSurrogate>());
}

}  // namespace Varkendel
