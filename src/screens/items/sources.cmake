# Sources of src/screens/items: the item card, the inventory and pickup lists, item drag and drop,
# the owning-item dialogs, the bulk windows, the equipment window and the bonus texts.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ButtonsActivatorForUICharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDropHandlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwningItemEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwningItemRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwningItemTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIAmmoAmount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBaseEquipmentBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBaseOwningCharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBulkItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterItemDragHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDismantleItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIEnhanceSocketItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIEquipItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIEquipWeaponsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIEquipmentItemRequirement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIEquipmentSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIItemAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINonEquipItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPickupItemList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIRefineItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIRepairEquipItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIRepairItem.cpp
)
