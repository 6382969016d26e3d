# Sources of src/systems/touch.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MobileInputConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileInputConfigManager.cpp
)
