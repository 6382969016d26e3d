# Tests of src/mmo.
list(APPEND GAME_TEST_SOURCES
  mmo/AccountStoreContractTest.cpp
  mmo/AccountsTest.cpp
)
