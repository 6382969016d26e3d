# Tests of src/definitions/character/net: network forms and replicated lists.
list(APPEND GAME_TEST_SOURCES
  records/character/net/CharacterElementFormTest.cpp
  records/character/net/CharacterNetFuzzTest.cpp
  records/character/net/CharacterNetTestSupport.cpp
  records/character/net/CharacterSyncListTest.cpp
  records/character/net/PlayerCharacterDataNetFormTest.cpp
)
