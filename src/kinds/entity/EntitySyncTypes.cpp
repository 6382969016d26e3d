/*
 * Turns a facing and a ride record into bytes and back; each reader takes its fields in the order
 * the writer put them, so the two must change together.
 */
#include "kinds/entity/EntitySyncTypes.h"

#include <cmath>

namespace Varkendel {

namespace {
int8_t EncodeComponent(float v) {
  if (!std::isfinite(v)) return 0;
  const float scaled = std::trunc(v * 100.0f);
  // The limits are tested before the cast, because converting a float outside the range of int8_t
  // is undefined: 1.5 scales to 150 and becomes 127.
  if (scaled > 127.0f) return 127;
  if (scaled < -128.0f) return -128;
  return static_cast<int8_t>(scaled);
}
}  // namespace

Direction2DBytes Direction2DBytes::Encode(const Engine::Vector2& direction) {
  return {EncodeComponent(direction.x), EncodeComponent(direction.y)};
}

void Direction2DBytes::Serialize(Engine::NetWriter& w) const {
  w.WriteByte(static_cast<uint8_t>(x));
  w.WriteByte(static_cast<uint8_t>(y));
}

void Direction2DBytes::Deserialize(Engine::NetReader& r) {
  x = static_cast<int8_t>(r.ReadByte());
  y = static_cast<int8_t>(r.ReadByte());
}

void PassengingVehicle::Serialize(Engine::NetWriter& w) const {
  w.WritePackedUInt(objectId);
  w.WriteByte(seatIndex);
}

void PassengingVehicle::Deserialize(Engine::NetReader& r) {
  objectId = r.ReadPackedUInt();
  seatIndex = r.ReadByte();
}

}  // namespace Varkendel
