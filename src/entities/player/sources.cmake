# Sources of src/entities/player: the player character entity, its requests and leaf classes.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityBuilding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityDealing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityParty.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityGuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityProgression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityNpc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterEntityQuest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DealingCharacterItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSocialRegistries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerEntityKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerNpcDialogUser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterEntityHooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterManager.cpp
)
