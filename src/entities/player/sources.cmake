# Sources of src/entities/player: the player character entity, its item, building and storage
# requests and leaf classes.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityBuilding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterManager.cpp
)
