# Sources of src/data/items.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ItemDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemTypeDefaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemRefine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemCraft.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponType.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EquipmentSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseEquipmentItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JunkItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArmorItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShieldItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AmmoItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PetItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocketEnhancerItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MountItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseWeaponAbility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZoomWeaponAbility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponAbilityDriver.cpp
)
