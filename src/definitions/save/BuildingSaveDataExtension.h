#pragma once

#include "definitions/save/BuildingSaveData.h"

namespace Varkendel {

// Copy and network form of building records.
//
// The network form goes to clients, so it carries whether a building is locked but never its
// lock code: an empty text stands in its place (the layout stays the same). Only the host's
// world file keeps the code.
class BuildingSaveDataExtension {
 public:
  // Copies every property from `from` into `to`, then fires the static hook "CloneTo"
  // (IBuildingSaveData* from, IBuildingSaveData* to); returns `to`.
  static IBuildingSaveData& CloneTo(const IBuildingSaveData& from, IBuildingSaveData& to);
  static BuildingSaveData CloneTo(const IBuildingSaveData& from, BuildingSaveData to);

  // Id, parent id, entity id, hp, life time, locked flag, an empty lock code, position x y z,
  // rotation as Euler angles in [0, 360), creator id, creator name, extra data; then the hook
  // "SerializeBuildingSaveData" (const IBuildingSaveData*, Engine::NetWriter*).
  static void SerializeBuildingSaveData(const IBuildingSaveData& record, Engine::NetWriter& writer);
  // Reads the network form (DecodeError past the end), then fires the hook
  // "DeserializeBuildingSaveData" (BuildingSaveData* copy, Engine::NetReader*).
  static BuildingSaveData DeserializeBuildingSaveData(Engine::NetReader& reader);
  static IBuildingSaveData& DeserializeBuildingSaveData(IBuildingSaveData& target, Engine::NetReader& reader);
};

}  // namespace Varkendel
