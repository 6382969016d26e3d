# Sources of src/engine/services.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdsTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Analytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrashReports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeAdsBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeRemoteConfigBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAdsBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAnalyticsBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalCloudBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalPlatformBackends.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalRemoteConfigBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Localization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopbackEndpoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardedAds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RightToLeft.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
)
