# Sources of src/screens/menus.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HowToPlayScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuComponentKinds.cpp
)
