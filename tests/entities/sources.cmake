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
  entities/CombatActionTest.cpp
  entities/CombatDamageTest.cpp
  entities/CombatObjectsTest.cpp
  entities/CombatUpkeepTest.cpp
  entities/PlayerTemplateTest.cpp
)
