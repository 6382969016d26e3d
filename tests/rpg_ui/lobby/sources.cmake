list(APPEND GAME_TEST_SOURCES
  rpg_ui/lobby/DiscoveryHostListTest.cpp
  rpg_ui/lobby/LobbyCharacterWindowsTest.cpp
  rpg_ui/lobby/LobbyLanTest.cpp
  rpg_ui/lobby/LobbyNameAndIdTest.cpp
)
