# Sources of src/engine/physics (paths relative to src/engine): 3D on Bullet, 2D on Box2D,
# navigation meshes on Recast/Detour.
list(APPEND ENGINE_SOURCES
  physics/CharacterController.cpp
  physics/Collider.cpp
  physics/Collider2D.cpp
  physics/CollisionMatrix.cpp
  physics/ContactBook.cpp
  physics/MeshCollider.cpp
  physics/NavMesh.cpp
  physics/NavMeshAgent.cpp
  physics/NavMeshBake.cpp
  physics/Physics.cpp
  physics/Physics2D.cpp
  physics/PhysicsContacts.cpp
  physics/PhysicsQueries.cpp
  physics/PhysicsSort.cpp
  physics/PhysicsWorld.cpp
  physics/PhysicsWorld2D.cpp
  physics/PhysicsWorld2DQueries.cpp
  physics/PrimitiveColliders.cpp
  physics/RaycastHit.cpp
  physics/RaycastHit2D.cpp
  physics/Rigidbody.cpp
  physics/Rigidbody2D.cpp
  physics/TerrainCollider.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::BULLET box2d::box2d recast::recast)
