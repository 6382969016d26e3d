# Sources of src/screens/menus.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FrameRateCounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HowToPlayScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldToggle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsScreenCloud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsScreenFrameRate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseMenuServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoModeScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerUpdateMainMenuDescription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuitConfirmScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefuelVehicleScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepairVehicleScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReviewRequestScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationAmounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationScreenBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserProfileScreen.cpp
)
