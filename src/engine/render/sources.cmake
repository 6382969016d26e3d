# Sources of src/engine/render (paths relative to src/engine): the camera and graphics model.
list(APPEND ENGINE_SOURCES
  render/Camera.cpp
  render/GraphicsSettings.cpp
  render/Screen.cpp
  render/ScreenCapture.cpp
)
