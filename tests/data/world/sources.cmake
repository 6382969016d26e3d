list(APPEND GAME_TEST_SOURCES
  data/world/MapInfoTest.cpp
  data/world/MapRespawnTest.cpp
  data/world/NpcDialogTest.cpp
  data/world/NpcDialogBehaviourTest.cpp
  data/world/QuestTest.cpp
  data/world/SafeAreaTest.cpp
  data/world/SpawnAreaTest.cpp
  data/world/SocialSystemSettingTest.cpp
  data/world/WorldContentTest.cpp
)
