# Sources of src/engine/scene (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  scene/SceneManager.cpp
)
