# Sources of src/engine/core (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  core/Behaviour.cpp
  core/Component.cpp
  core/ComponentTypes.cpp
  core/GameObject.cpp
  core/Instantiate.cpp
  core/Log.cpp
  core/Object.cpp
  core/Random.cpp
  core/Routine.cpp
  core/RoutineScheduler.cpp
  core/Scene.cpp
  core/Task.cpp
  core/TaskScheduler.cpp
  core/Time.cpp
  core/Transform.cpp
  core/World.cpp
  core/math/Bounds.cpp
  core/math/Color.cpp
  core/math/Mathf.cpp
  core/math/Matrix4x4.cpp
  core/math/Quaternion.cpp
  core/math/Vector3.cpp
  core/Utf.cpp
  core/TextHash.cpp
)
