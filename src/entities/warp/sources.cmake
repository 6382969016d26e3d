# Sources of src/entities/warp warp portals and their warp through the network manager.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameWarpPortalEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WarpPortalKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WarpPortalNetwork.cpp
)
