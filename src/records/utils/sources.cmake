# Sources of src/records/utils.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ComponentCollector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevExtUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GenericUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IncrementalValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MinMaxFloat.cpp
)
