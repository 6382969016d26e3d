# Sources of src/kinds/entity.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameEntityBoarding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameEntityCalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameEntityRide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntityRelayLimiter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntitySyncTypes.cpp
)
