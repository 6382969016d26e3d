list(APPEND GAME_TEST_SOURCES
  entities/EffectsTest.cpp
  entities/EntityCallsTest.cpp
  entities/EntityEventTest.cpp
  entities/EntityLifecycleTest.cpp
  entities/EntityMovementSyncTest.cpp
  entities/EntityRideAndTeleportTest.cpp
  entities/CharacterBoardingTest.cpp
  entities/CharacterEntityTest.cpp
  entities/CharacterWeaponsTest.cpp
  entities/PlayerTemplateTest.cpp
  entities/CharacterEquipmentTest.cpp
  entities/ItemDropTest.cpp
  entities/PlayerCharacterEntityTest.cpp
  entities/PlayerItemRequestsTest.cpp
)
