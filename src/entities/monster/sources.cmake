# Sources of src/entities/monster: monsters and summons, their reward split and their behaviour.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseMonsterCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseMonsterCharacterEntityLifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseMonsterCharacterEntityRewards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterActivityComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterEntityKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterRewardGroups.cpp
)
