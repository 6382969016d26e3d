# Sources of src/engine/input (paths relative to src/engine): actions fed by devices and scripts.
list(APPEND ENGINE_SOURCES
  input/Input.cpp
  input/InputDevice.cpp
  input/InputDevices.cpp
  input/ScriptedInputSource.cpp
)
