# Sources of src/net/social.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GuildData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnlineCharacterTimes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartyData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocialCharacterData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocialGroupData.cpp
)
