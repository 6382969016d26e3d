list(APPEND ENGINE_TEST_SOURCES
  web/ImageDownloadTest.cpp
)
