# Sources of src/entities/movers the movement components and their posture adjustments.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseEntityMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementColliderAdjustment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementColliderAdjustmentCustom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementTransformAdjustment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshBakeArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshEntityMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleSensor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RigidBodyEntityMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RigidBodyEntityMovement2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RigidBodyEntityMovementStep.cpp
)
