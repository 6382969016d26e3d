# Sources of src/engine/assets.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentIssue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonFieldReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneAsset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateReader.cpp
)
