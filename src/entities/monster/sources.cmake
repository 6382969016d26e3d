# Sources of src/entities/monster: monsters and summons, their reward split and their behaviour.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MonsterActivityComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterCharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterCharacterEntityBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterCharacterEntityLifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterCharacterEntityRewards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonsterRewardGroups.cpp
)
