list(APPEND ENGINE_TEST_SOURCES
  util/FileNameTextTest.cpp
  util/HashTest.cpp
  util/InvariantParseTest.cpp
  util/NumberTextTest.cpp
)
