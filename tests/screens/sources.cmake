# Tests of src/screens.
list(APPEND GAME_TEST_SOURCES
  screens/AvatarSelectScreenTest.cpp
  screens/GarageScreensTest.cpp
  screens/HowToPlayScreenTest.cpp
  screens/MainMenuScreenTest.cpp
  screens/NotificationUiTest.cpp
  screens/OptionsFrameRateTest.cpp
  screens/OptionsScreenTest.cpp
  screens/OverlayScreenTest.cpp
  screens/ProgressScreenTest.cpp
  screens/ReviewRequestScreenTest.cpp
  screens/ScreenContentTest.cpp
  screens/ScreenFrameworkTest.cpp
  screens/SmallUiComponentsTest.cpp
  screens/StoreScreenTest.cpp
  screens/TranslationManagerTest.cpp
  screens/UserInfoPanelTest.cpp
  screens/UserProfileScreenTest.cpp
  screens/VehicleDashboardTest.cpp
)
