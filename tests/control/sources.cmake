list(APPEND GAME_TEST_SOURCES
  control/GameplayUtilsTest.cpp
  control/LayerManagerTest.cpp
  control/PhysicFunctionsExtensionsTest.cpp
  control/PhysicFunctionsTest.cpp
  control/PoolSystemTest.cpp
  control/SceneHelpersTest.cpp
  control/models/ActionAnimationTest.cpp
  control/models/AnimatorContentTest.cpp
  control/models/AnimatorCharacterModelTest.cpp
  control/models/CharacterModelEquipmentTest.cpp
  control/models/CharacterModelManagerTest.cpp
  control/ServerCharacterTest.cpp
  control/movement/MovementAdjustmentTest.cpp
  control/movement/MovementContentTest.cpp
  control/movement/MovementRulesTest.cpp
  control/movement/MovementSyncTest.cpp
)
