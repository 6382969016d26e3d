list(APPEND ENGINE_TEST_SOURCES
  assets/ContentStoreTest.cpp
  assets/FieldsTest.cpp
  assets/TemplateTest.cpp
)
