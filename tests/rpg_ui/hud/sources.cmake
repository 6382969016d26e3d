list(APPEND GAME_TEST_SOURCES
  rpg_ui/hud/GamePlayUiTest.cpp
  rpg_ui/hud/HudScenarioTest.cpp
  rpg_ui/hud/HudSessionTest.cpp
  rpg_ui/hud/HudSwitchersTest.cpp
  rpg_ui/hud/HudWidgetsTest.cpp
)
