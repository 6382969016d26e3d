# Sources of src/entities/types.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameEntityTypes.cpp
)
