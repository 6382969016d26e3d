list(APPEND GAME_TEST_SOURCES
  records/character/CharacterDataTest.cpp
  records/character/CharacterItemTest.cpp
  records/character/ElementRecordsTest.cpp
  records/character/PlayerCharacterMoveToTest.cpp
  records/character/EquipmentViewsTest.cpp
  records/character/SummonTest.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/rules/sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/net/sources.cmake OPTIONAL)
