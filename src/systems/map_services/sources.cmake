# Sources of src/systems/map_services.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameMapServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapServicesKinds.cpp
)
