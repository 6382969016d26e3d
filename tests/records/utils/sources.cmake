list(APPEND GAME_TEST_SOURCES
  records/utils/GenericUtilsUiTest.cpp
  records/utils/PhysicUtilsTest.cpp
  records/utils/TimeScaleOwnerTest.cpp
  records/utils/UtilsComponentsTest.cpp
)
