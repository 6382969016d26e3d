# Sources of src/progress/save.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClubEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataHolderEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataHolderLookups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataHolderRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataHolderValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileSeams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileSaveName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TotalProgressCount.cpp
)
