# Sources of src/net/grid.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CachedShape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CircleBatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shapes.cpp
)
