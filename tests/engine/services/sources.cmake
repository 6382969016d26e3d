list(APPEND ENGINE_TEST_SOURCES
  services/RemoteConfigTest.cpp
  services/LocalRemoteConfigBackendTest.cpp
  services/AnalyticsTest.cpp
  services/RewardedAdsTest.cpp
  services/CloudStoreTest.cpp
  services/CrashReportsTest.cpp
  services/LocalizationTest.cpp
  services/PlatformServicesTest.cpp
)
