list(APPEND PLAY_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BigMapSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentLookTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrosshairDrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventPictureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FigureGroundTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapInfoPanelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelLookTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoadPlayTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeatedDriverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLayoutCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenValuesTest.cpp
)
