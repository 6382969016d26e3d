# Sources of src/screens/locations the location and customization triggers.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CustomizationScreenTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationTrigger.cpp
)
