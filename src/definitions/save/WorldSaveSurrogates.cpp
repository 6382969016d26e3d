/*
 * Converts placed buildings and their list to and from save records. The list adapter stores each
 * building under an indexed key through the building adapter, which in turn needs the value type
 * adapters for position and rotation. Reading also accepts records that name the building template
 * by a hash, which is resolved against the registered building entities.
 */
#include "definitions/save/WorldSaveSurrogates.h"

#include <memory>

#include "base/utils/GenericUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/save/SerializationInfoExtension.h"
#include "definitions/save/ValueTypeSurrogates.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

namespace {

// The entity id of the first registered building template whose object name hashes to `dataId`.
bool FindBuildingEntityId(int32_t dataId, int32_t& entityId) {
  // A linear search that hashes each template's name anew, run once for every building record that
  // has a "dataId".
  for (const auto& [key, entity] : GameInstance::BuildingEntities()) {
    if (!entity) continue;
    if (GenericUtils::GenerateHashId(entity->GetGameObject().Name()) == dataId) {
      entityId = entity->AssetId();
      return true;
    }
  }
  // On a miss `entityId` is untouched, which lets the caller ignore the result and keep the id it
  // already had.
  return false;
}

}  // namespace

void BuildingSaveDataSerializationSurrogate::GetObjectData(const BuildingSaveData& r, Engine::SaveRecord& v) const {
  v.AddText("id", r.id);
  v.AddText("parentId", r.parentId);
  v.AddInt32("entityId", r.entityId);
  v.AddInt32("currentHp", r.currentHp);
  v.AddFloat("remainsLifeTime", r.remainsLifeTime);
  v.AddValue("position", r.position);
  v.AddValue("rotation", r.rotation);
  v.AddBool("isLocked", r.isLocked);
  v.AddText("lockPassword", r.lockPassword);  // the host's own file keeps the code
  v.AddText("creatorId", r.creatorId);
  v.AddText("creatorName", r.creatorName);
  v.AddText("extraData", r.extraData);
}

void BuildingSaveDataSerializationSurrogate::SetObjectData(BuildingSaveData& r, const Engine::SaveRecord& v) const {
  // The seven keys read first are required. If one is missing the read throws with `r` partly
  // filled, and GetListValue drops that building together with the list it was building.
  r.id = v.GetValue<std::string>("id");
  r.parentId = v.GetValue<std::string>("parentId");
  r.currentHp = v.GetInt32("currentHp");
  r.position = v.GetValue<Engine::Vector3>("position");
  r.rotation = v.GetValue<Engine::Quaternion>("rotation");
  r.creatorId = v.GetValue<std::string>("creatorId");
  r.creatorName = v.GetValue<std::string>("creatorName");
  v.TryGetValue("remainsLifeTime", r.remainsLifeTime);
  v.TryGetValue("isLocked", r.isLocked);
  v.TryGetValue("lockPassword", r.lockPassword);
  v.TryGetValue("extraData", r.extraData);
  v.TryGetValue("entityId", r.entityId);
  int32_t dataId = 0;
  // Must come after "entityId" is read, since a matching template takes precedence. With
  // "entityId" 7 and a "dataId" matching a template whose asset id is 42, the result is 42; with
  // no match it stays 7.
  if (v.TryGetValue("dataId", dataId)) {
    try {
      FindBuildingEntityId(dataId, r.entityId);
    } catch (const std::exception&) {
      // No game data to look in (or a broken entry): the entity id stays as read.
    }
  }
}

void WorldSaveDataSerializationSurrogate::GetObjectData(const WorldSaveData& r, Engine::SaveRecord& v) const {
  SerializationInfoExtension::AddListValue(v, "buildings", r.buildings);
}

void WorldSaveDataSerializationSurrogate::SetObjectData(WorldSaveData& r, const Engine::SaveRecord& v) const {
  r.buildings = SerializationInfoExtension::GetListValue<BuildingSaveData>(v, "buildings");
}

void AddWorldSaveSurrogates(Engine::SaveAdapters& adapters) {
  // Buildings hold a Vector3 and a Quaternion, so their adapters have to be in the set too.
  SurrogateSelectorExtension::AddAllValueTypeSurrogates(adapters);
  adapters.Add<BuildingSaveData>(std::make_shared<const BuildingSaveDataSerializationSurrogate>());
  adapters.Add<WorldSaveData>(std::make_shared<const WorldSaveDataSerializationSurrogate>());
}

}  // namespace Varkendel
