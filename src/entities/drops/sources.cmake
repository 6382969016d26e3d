# Sources of src/entities/drops: item drops and their synced record.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ItemDropData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDropEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDropKinds.cpp
)
