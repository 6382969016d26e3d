list(APPEND GAME_TEST_SOURCES
  rpg_ui/social/ChatWindowTest.cpp
  rpg_ui/social/FriendWindowsSessionTest.cpp
  rpg_ui/social/GuildWindowsSessionTest.cpp
  rpg_ui/social/PartyWindowsSessionTest.cpp
  rpg_ui/social/SocialWindowsSessionTest.cpp
  rpg_ui/social/TradeWindowTest.cpp
)
