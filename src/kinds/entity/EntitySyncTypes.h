#pragma once

#include <cstdint>

#include "engine/core/math/Vector2.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel {

// A 2D facing on the wire: each component times 100, truncated toward zero, in one signed byte.
struct Direction2DBytes {
  int8_t x = 0;
  int8_t y = 0;

  // A component that is not finite becomes 0; one beyond the byte's range is held at its end.
  static Direction2DBytes Encode(const Engine::Vector2& direction);
  Engine::Vector2 Decode() const { return {static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f}; }

  bool operator==(const Direction2DBytes&) const = default;
  void Serialize(Engine::NetWriter& w) const;
  void Deserialize(Engine::NetReader& r);
};

// What an entity rides: the vehicle's network object id (0: nothing) and the seat.
struct PassengingVehicle {
  uint32_t objectId = 0;
  uint8_t seatIndex = 0;

  bool operator==(const PassengingVehicle&) const = default;
  // The object id in the packed form, then the seat byte.
  void Serialize(Engine::NetWriter& w) const;
  void Deserialize(Engine::NetReader& r);
};

}  // namespace Varkendel
