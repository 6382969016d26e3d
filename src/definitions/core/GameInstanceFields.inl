#pragma once

// GameInstance's authored fields, in declaration order (included from GameInstance.h).

namespace Varkendel {

template <class V>
void GameInstance::Fields(V& v) {
  v("dimensionType", dimensionType);
  v("saveSystem", saveSystem);
  v("gameplayRule", gameplayRule);
  v("gmCommands", gmCommands);
  v("networkSetting", networkSetting);
  v("itemDropEntityPrefab", itemDropEntityPrefab);
  v("warpPortalEntityPrefab", warpPortalEntityPrefab);
  v("defaultControllerPrefab", defaultControllerPrefab);
  v("serverCharacterPrefab", serverCharacterPrefab);
  v("owningCharacterObjects", owningCharacterObjects);
  v("owningCharacterMiniMapObjects", owningCharacterMiniMapObjects);
  v("nonOwningCharacterMiniMapObjects", nonOwningCharacterMiniMapObjects);
  v("monsterCharacterMiniMapObjects", monsterCharacterMiniMapObjects);
  v("npcMiniMapObjects", npcMiniMapObjects);
  v("owningCharacterUI", owningCharacterUI);
  v("nonOwningCharacterUI", nonOwningCharacterUI);
  v("monsterCharacterUI", monsterCharacterUI);
  v("npcUI", npcUI);
  v("npcQuestIndicator", npcQuestIndicator);
  v("defaultWeaponItem", defaultWeaponItem);
  v("defaultDamageElement", defaultDamageElement);
  v("defaultDamageHitEffects", defaultDamageHitEffects);
  v("expTree", expTree);
  v("gameDatabase", gameDatabase);
  v("warpPortalDatabase", warpPortalDatabase);
  v("npcDatabase", npcDatabase);
  v("socialSystemSetting", socialSystemSetting);
  v("currentPositionSaveMode", currentPositionSaveMode);
  v("itemAppearDuration", itemAppearDuration);
  v("itemLootLockDuration", itemLootLockDuration);
  v("dealingRequestDuration", dealingRequestDuration);
  v("pickUpItemDistance", pickUpItemDistance);
  v("dropDistance", dropDistance);
  v("conversationDistance", conversationDistance);
  v("localChatDistance", localChatDistance);
  v("combatTextDistance", combatTextDistance);
  v("maxEquipWeaponSet", maxEquipWeaponSet);
  v("dismantleFilter", dismantleFilter);
  v("canRefineItemByPlayer", canRefineItemByPlayer);
  v("canDismantleItemByPlayer", canDismantleItemByPlayer);
  v("canRepairItemByPlayer", canRepairItemByPlayer);
  v("inventorySystem", inventorySystem);
  v("baseSlotLimit", baseSlotLimit);
  v("playerStorage", playerStorage);
  v("guildStorage", guildStorage);
  v("minSummonDistance", minSummonDistance);
  v("maxSummonDistance", maxSummonDistance);
  v("minFollowSummonerDistance", minFollowSummonerDistance);
  v("maxFollowSummonerDistance", maxFollowSummonerDistance);
  v("petDeadLockDuration", petDeadLockDuration);
  v("petUnSummonLockDuration", petUnSummonLockDuration);
  v("joinInstanceMapDistance", joinInstanceMapDistance);
  v("levelUpEffect", levelUpEffect);
  v("newCharacterSetting", newCharacterSetting);
  v("startGold", startGold);
  v("startItems", startItems);
  v("homeScene", homeScene);
  v("homeMobileScene", homeMobileScene);
  v("minCharacterNameLength", minCharacterNameLength);
  v("maxCharacterNameLength", maxCharacterNameLength);
  v("maxCharacterSaves", maxCharacterSaves);
  v("testInEditorMode", testInEditorMode);
  v("cashShopDatabase", cashShopDatabase);
  v("layerManager", layerManager);
  v("buildingManager", buildingManager);
  v("harvestableDestroyRespawnDelay", harvestableDestroyRespawnDelay);
  v("globalCannotBuildMaterial", globalCannotBuildMaterial);
  v("buildingRemover", buildingRemover);
  v("centerNodPreview", centerNodPreview);
  v("correctionDistance", correctionDistance);
  v("interactableDistance", interactableDistance);
  v("playerTag", playerTag);
  v("monsterTag", monsterTag);
  v("npcTag", npcTag);
  v("itemDropTag", itemDropTag);
  v("buildingTag", buildingTag);
  v("harvestableTag", harvestableTag);
  v("characterLayer", characterLayer);
  v("itemDropLayer", itemDropLayer);
  v("buildingLayer", buildingLayer);
  v("buildingPreviewLayer", buildingPreviewLayer);
  v("harvestableLayer", harvestableLayer);
  v("ignoreRaycastLayers", ignoreRaycastLayers);
}

}  // namespace Varkendel
