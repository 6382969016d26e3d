# Sources of src/data: game-data records, registries and the game's own records.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/core/BaseGameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/DefaultGMCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GmCommandSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameEntityTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/GameRegistries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/ResourcesFolderGameDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/SocialSystemSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/HeadlessGameStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/LocationsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/ReferenceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/AddressableHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/AddressableSceneHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/FormatGameTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders/ResourcesHolder.cpp
)

# Each concern folder lists its own sources.
foreach(sub items skills stats world)
  include(${CMAKE_CURRENT_LIST_DIR}/${sub}/sources.cmake OPTIONAL)
endforeach()
