# Sources of src/engine/services (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  services/ServiceFiles.cpp
  services/RemoteValue.cpp
  services/RemoteConfigTypes.cpp
  services/RemoteConfig.cpp
  services/LoopbackEndpoint.cpp
  services/LocalRemoteConfigBackend.cpp
  services/FakeRemoteConfigBackend.cpp
  services/Analytics.cpp
  services/LocalAnalyticsBackend.cpp
  services/AdsTypes.cpp
  services/RewardedAds.cpp
  services/LocalAdsBackend.cpp
  services/FakeAdsBackend.cpp
  services/CloudStore.cpp
  services/LocalCloudBackend.cpp
  services/RightToLeft.cpp
  services/Localization.cpp
  services/ShareSheet.cpp
  services/UrlOpener.cpp
  services/LocalPlatformBackends.cpp
  services/ApplicationInfo.cpp
)

# HTTP on loopback for the remote configuration; Debian builds cpp-httplib as a library and its
# pkg-config file carries the feature defines the library was built with. FriBidi reorders
# right-to-left texts for display.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET GLOBAL fribidi)
list(APPEND ENGINE_LIBS PkgConfig::HTTPLIB PkgConfig::FRIBIDI nlohmann_json::nlohmann_json)
