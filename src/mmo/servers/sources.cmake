# Sources of src/mmo/servers.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CentralAppServerRegister.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapPlayerAdmission.cpp
)
