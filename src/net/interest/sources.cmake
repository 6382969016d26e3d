# Sources of src/net/interest.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GridManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridVisibleChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterestComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterestGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlotBins.cpp
)
