list(APPEND ENGINE_TEST_SOURCES
  ui/CanvasScalerTest.cpp
  ui/LayoutScrollTest.cpp
  ui/NineSliceTest.cpp
  ui/RadialFillTest.cpp
  ui/UiScreenTest.cpp
  ui/WidgetCopyTest.cpp
  ui/WidgetTest.cpp
)
