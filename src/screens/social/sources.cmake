# Sources of src/screens/social: the chat window, the trading windows and the
# party, guild, friend, search and faction windows.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChatCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatLineFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocialComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIChatHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIChatMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDealing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDealingRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDealingStateSwitches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIOtherPlayerEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPlayerActivateMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocialObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISocialCharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISocialGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIFaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGuildCharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGuildDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGuildSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIParty.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPartyShareDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISocialInvitation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISocialList.cpp
)
