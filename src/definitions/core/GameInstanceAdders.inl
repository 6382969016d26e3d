#pragma once

// Template parts of GameInstance's registration (included from GameInstance.h).

#include <exception>
#include <type_traits>

namespace Varkendel {

namespace detail {

// The record an adder element stands for: the element itself, or the record it names.
template <class R, class E>
R* RecordOf(const E& e, const char* member) {
  (void)member;
  if constexpr (std::is_pointer_v<E>) {
    return static_cast<R*>(e);
  } else if constexpr (requires { requires std::is_convertible_v<decltype(e.item), R*>; }) {
    return e.item;
  } else if constexpr (requires { requires std::is_convertible_v<decltype(e.skill), R*>; }) {
    return e.skill;
  } else if constexpr (requires { requires std::is_convertible_v<decltype(e.damageElement), R*>; }) {
    return e.damageElement;
  } else {
    static_assert(std::is_pointer_v<E>, "this element type does not name a record of the registry");
    return nullptr;
  }
}

}  // namespace detail

template <class T>
std::string GameInstance::DescribeId(T* record) {
  if constexpr (requires { record->Id(); }) {
    return record->Id();
  } else if constexpr (requires { record->GetGameObject(); }) {
    return record->GetGameObject().Name();
  } else {
    return "?";
  }
}

template <class R, class T>
bool GameInstance::AddGameData(Registry<int32_t, R*>& registry, T* record) {
  if (!record) return false;
  if (registry.ContainsKey(record->DataId())) return true;
  if (IsFailed(record)) return false;
  try {
    record->Validate();
  } catch (const std::exception& e) {
    RecordFailed(record, "game data", DescribeId(record), "Validate", e.what());
    return false;
  }
  const int32_t dataId = record->DataId();
  if (!registry.TryAdd(dataId, static_cast<R*>(record))) return true;
  try {
    record->PrepareRelatesData();
  } catch (const std::exception& e) {
    registry.Remove(dataId);
    RecordFailed(record, "game data", DescribeId(record), "PrepareRelatesData", e.what());
    return false;
  }
  return true;
}

template <class R, class Seq>
void GameInstance::AddManyGameData(Registry<int32_t, R*>& registry, const Seq& records) {
  for (const auto& r : records) AddGameData(registry, detail::RecordOf<R>(r, ""));
}

template <class R, class T>
bool GameInstance::AddGameEntity(Registry<int32_t, R*>& registry, T* entity) {
  return AddGameEntityAs(registry, entity, static_cast<R*>(entity));
}

template <class R, class T>
bool GameInstance::AddGameEntityAs(Registry<int32_t, R*>& registry, T* entity, R* value) {
  if (!entity) return false;
  if (IsFailed(entity)) return false;
  const bool sceneObject = entity->IsSceneObject();
  const int32_t assetId = entity->AssetId();
  if (!sceneObject) {
    if (registry.ContainsKey(assetId)) return true;
    registry.TryAdd(assetId, value);
  }
  try {
    entity->PrepareRelatesData();
  } catch (const std::exception& e) {
    if (!sceneObject) registry.Remove(assetId);
    RecordFailed(entity, "entity template", DescribeId(entity), "PrepareRelatesData", e.what());
    return false;
  }
  return true;
}

template <class R, class Seq>
void GameInstance::AddManyGameEntity(Registry<int32_t, R*>& registry, const Seq& entities) {
  for (const auto& e : entities) AddGameEntity(registry, static_cast<R*>(e));
}

template <class Seq>
void GameInstance::AddAttributes(const Seq& seq) {
  AddManyGameData(Attributes(), seq);
}
template <class Seq>
void GameInstance::AddItems(const Seq& seq) {
  AddManyGameData(Items(), seq);
}
template <class Seq>
void GameInstance::AddHarvestables(const Seq& seq) {
  AddManyGameData(Harvestables(), seq);
}
template <class Seq>
void GameInstance::AddSkills(const Seq& seq) {
  AddManyGameData(Skills(), seq);
}
template <class Seq>
void GameInstance::AddNpcDialogs(const Seq& seq) {
  AddManyGameData(NpcDialogs(), seq);
}
template <class Seq>
void GameInstance::AddQuests(const Seq& seq) {
  AddManyGameData(Quests(), seq);
}
template <class Seq>
void GameInstance::AddGuildSkills(const Seq& seq) {
  AddManyGameData(GuildSkills(), seq);
}
template <class Seq>
void GameInstance::AddArmorTypes(const Seq& seq) {
  AddManyGameData(ArmorTypes(), seq);
}
template <class Seq>
void GameInstance::AddWeaponTypes(const Seq& seq) {
  AddManyGameData(WeaponTypes(), seq);
}
template <class Seq>
void GameInstance::AddDamageElements(const Seq& seq) {
  AddManyGameData(DamageElements(), seq);
}
template <class Seq>
void GameInstance::AddEquipmentSets(const Seq& seq) {
  AddManyGameData(EquipmentSets(), seq);
}
template <class Seq>
void GameInstance::AddFactions(const Seq& seq) {
  AddManyGameData(Factions(), seq);
}

// The class goes into Characters, then separately into its player or monster registry, so a
// new class is validated and prepared once per registry.
template <class Seq>
void GameInstance::AddCharacters(const Seq& seq) {
  for (const auto& element : seq) {
    BaseCharacter* c = detail::RecordOf<BaseCharacter>(element, "");
    if (!c) continue;
    AddGameData(Characters(), c);
    if (auto* player = dynamic_cast<PlayerCharacter*>(c)) {
      AddGameData(PlayerCharacters(), player);
    } else if (auto* monster = dynamic_cast<MonsterCharacter*>(c)) {
      AddGameData(MonsterCharacters(), monster);
    }
  }
}

template <class Seq>
void GameInstance::AddMapInfos(const Seq& seq) {
  auto& maps = MapInfos();
  for (const auto& element : seq) {
    BaseMapInfo* map = detail::RecordOf<BaseMapInfo>(element, "");
    if (!map || maps.ContainsKey(map->Id()) || !map->IsSceneSet() || IsFailed(map)) continue;
    try {
      map->Validate();
    } catch (const std::exception& e) {
      RecordFailed(map, "map", map->Id(), "Validate", e.what());
      continue;
    }
    const std::string id = map->Id();
    if (!maps.TryAdd(id, map)) continue;
    try {
      map->PrepareRelatesData();
    } catch (const std::exception& e) {
      maps.Remove(id);
      RecordFailed(map, "map", id, "PrepareRelatesData", e.what());
    }
  }
}

template <class Seq>
void GameInstance::AddCharacterEntities(const Seq& seq) {
  for (const auto& element : seq) {
    BaseCharacterEntity* entity = element;
    if (!entity) continue;
    if (!entity->IsSceneObject() && !CharacterEntities().ContainsKey(entity->AssetId()))
      CharacterEntities().TryAdd(entity->AssetId(), entity);
    if (BasePlayerCharacterEntity* player = entity->AsPlayerCharacterEntity()) {
      AddGameEntityAs(PlayerCharacterEntities(), entity, player);
    } else if (BaseMonsterCharacterEntity* monster = entity->AsMonsterCharacterEntity()) {
      AddGameEntityAs(MonsterCharacterEntities(), entity, monster);
    }
  }
}

template <class Seq>
void GameInstance::AddItemDropEntities(const Seq& seq) {
  AddManyGameEntity(ItemDropEntities(), seq);
}
template <class Seq>
void GameInstance::AddHarvestableEntities(const Seq& seq) {
  for (const auto& element : seq) {
    DamageableEntity* entity = element;
    if (!entity) continue;
    if (HarvestableEntity* harvestable = entity->AsHarvestableEntity())
      AddGameEntityAs(HarvestableEntities(), entity, harvestable);
  }
}
template <class Seq>
void GameInstance::AddVehicleEntities(const Seq& seq) {
  AddManyGameEntity(VehicleEntities(), seq);
}
template <class Seq>
void GameInstance::AddBuildingEntities(const Seq& seq) {
  AddManyGameEntity(BuildingEntities(), seq);
}
template <class Seq>
void GameInstance::AddWarpPortalEntities(const Seq& seq) {
  AddManyGameEntity(WarpPortalEntities(), seq);
}
template <class Seq>
void GameInstance::AddNpcEntities(const Seq& seq) {
  AddManyGameEntity(NpcEntities(), seq);
}

template <class Seq>
void GameInstance::AddMapWarpPortals(const Seq& seq) {
  for (const WarpPortals& entry : seq) {
    if (!entry.mapInfo) continue;
    const std::string key = entry.mapInfo->Id();
    if (auto* list = MapWarpPortals().FindSlot(key)) {
      list->insert(list->end(), entry.warpPortals.begin(), entry.warpPortals.end());
    } else {
      MapWarpPortals().TryAdd(key, entry.warpPortals);
    }
    for (const WarpPortal& portal : entry.warpPortals) AddGameEntity(WarpPortalEntities(), portal.entityPrefab);
  }
}

template <class Seq>
void GameInstance::AddMapNpcs(const Seq& seq) {
  for (const Npcs& entry : seq) {
    if (!entry.mapInfo) continue;
    const std::string key = entry.mapInfo->Id();
    if (auto* list = MapNpcs().FindSlot(key)) {
      list->insert(list->end(), entry.npcs.begin(), entry.npcs.end());
    } else {
      MapNpcs().TryAdd(key, entry.npcs);
    }
    for (const Npc& npc : entry.npcs) {
      AddGameEntity(NpcEntities(), npc.entityPrefab);
      if (npc.startDialog) AddGameData(NpcDialogs(), npc.startDialog);
      if (npc.graph) AddNpcDialogs(npc.graph->GetDialogs());
    }
  }
}

// Pool descriptors one by one, or the descriptors of each collection.
template <class Seq>
void GameInstance::AddPoolingObjects(const Seq& seq) {
  for (const auto& element : seq) {
    using E = std::remove_cv_t<std::remove_pointer_t<std::decay_t<decltype(element)>>>;
    if (!element) continue;
    if constexpr (std::is_base_of_v<IPoolDescriptor, E>) {
      PoolingObjectPrefabs().Add(static_cast<IPoolDescriptor*>(element));
    } else {
      static_assert(std::is_base_of_v<IPoolDescriptorCollection, E>, "not a pool descriptor or collection");
      for (IPoolDescriptor* d : element->PoolDescriptors()) PoolingObjectPrefabs().Add(d);
    }
  }
}

template <class Seq>
void GameInstance::AddPoolingWeaponLaunchEffects(const Seq& seq) {
  std::vector<Engine::GameObject*> models;
  for (const EquipmentModel& m : seq)
    if (m.model) models.push_back(m.model);
  for (Engine::GameObject* model : models)
    if (auto* equipment = model->GetComponent<BaseEquipmentEntity>()) AddPoolingObjects(std::vector{equipment});
}

}  // namespace Varkendel
