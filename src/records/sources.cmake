# Sources of src/records: character records and the shared utilities.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/utils/ComponentCollector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils/DevExtUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils/GameSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils/GenericUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils/GraphCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils/IncrementalValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils/MinMaxFloat.cpp
)
