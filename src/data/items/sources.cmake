# Sources of src/data/items.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ItemDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemTypeDefaults.cpp
)
