# Sources of src/screens/items: the item card, the inventory and pickup lists, item drag and drop.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ButtonsActivatorForUICharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDropHandlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwningItemRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterItemDragHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINonEquipItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPickupItemList.cpp
)
