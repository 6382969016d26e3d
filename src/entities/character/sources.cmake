# Sources of src/entities/character: the live character entity and its hit boxes.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityEquipment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityGates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityUpdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterHitBox.cpp
)
