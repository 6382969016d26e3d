# Sources of src/engine/physics.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollisionMatrix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeshCollider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshBake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsContacts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsQueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsSort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld2DQueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrimitiveColliders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastHit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastHit2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SphereTouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rigidbody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rigidbody2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TerrainCollider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VolumeTouch.cpp
)
