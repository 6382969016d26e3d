# Sources of src/base/text.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TranslationManager.cpp
)
