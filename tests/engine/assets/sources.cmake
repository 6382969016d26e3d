list(APPEND ENGINE_TEST_SOURCES
  assets/ContentStoreTest.cpp
  assets/FieldsTest.cpp
  assets/HostileContentTest.cpp
  assets/InstantiateRemapTest.cpp
  assets/TemplateTest.cpp
)
