list(APPEND ENGINE_TEST_SOURCES
  ui/LayoutScrollTest.cpp
  ui/UiScreenTest.cpp
  ui/WidgetCopyTest.cpp
  ui/WidgetTest.cpp
)
