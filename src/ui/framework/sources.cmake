# Sources of src/ui/framework.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BestRankUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FullScreenNotificationBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationMessageUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlayScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenInstanceButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiPanelBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiPointEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiPulseEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiSlideInEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserInfoPanel.cpp
)
