#pragma once

// A position or rotation in the multi-server messages: three floats, x, y, z.

#include "engine/core/math/Vector3.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel::MMO {

inline void WriteVector(Engine::NetWriter& writer, const Engine::Vector3& v) {
  writer.WriteFloat(v.x);
  writer.WriteFloat(v.y);
  writer.WriteFloat(v.z);
}

inline Engine::Vector3 ReadVector(Engine::NetReader& reader) {
  Engine::Vector3 v;
  v.x = reader.ReadFloat();
  v.y = reader.ReadFloat();
  v.z = reader.ReadFloat();
  return v;
}

}  // namespace Varkendel::MMO
