#pragma once

#include "definitions/save/BuildingSaveData.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/storage/SaveAdapters.h"

namespace Varkendel {

// One placed building: "id", "parentId", "entityId", "currentHp", "remainsLifeTime", "position",
// "rotation", "isLocked", "lockPassword", "creatorId", "creatorName", "extraData". Optional on
// reading: "entityId", "remainsLifeTime", "isLocked", "lockPassword", "extraData" (each on its
// own), and "dataId", never written, which names the template by the hash of its object name.
class BuildingSaveDataSerializationSurrogate final : public Engine::SaveAdapter<BuildingSaveData> {
 public:
  void GetObjectData(const BuildingSaveData& record, Engine::SaveRecord& values) const override;
  void SetObjectData(BuildingSaveData& record, const Engine::SaveRecord& values) const override;
};

// The list "buildings".
class WorldSaveDataSerializationSurrogate final : public Engine::SaveAdapter<WorldSaveData> {
 public:
  void GetObjectData(const WorldSaveData& record, Engine::SaveRecord& values) const override;
  void SetObjectData(WorldSaveData& record, const Engine::SaveRecord& values) const override;
};

// The world file's adapter set: value types, then the two adapters above.
void AddWorldSaveSurrogates(Engine::SaveAdapters& adapters);

}  // namespace Varkendel
