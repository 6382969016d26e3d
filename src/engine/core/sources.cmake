# Sources of src/engine/core.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Behaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildPaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComponentTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CryptoBatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeapPolicy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Guarded.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Instantiate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Routine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallBlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Task.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextHash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TypeId.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/World.cpp
)
# Content shipped with the game; tests and the executables find it here unless told otherwise.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/BuildPaths.cpp PROPERTIES
  COMPILE_DEFINITIONS ROADHAVEN_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
