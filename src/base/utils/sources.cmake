# Sources of src/base/utils.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AutoRotate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Billboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollisionIgnore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComponentCollector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CopyCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevExtUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixRotation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GenericUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GenericUtilsUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IncrementalValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MinMaxFloat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleFade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleFadeStandardMaterial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SortSpriteOrderY.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeScaleOwner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilsComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeightedRandomizer.cpp
)
