list(APPEND ENGINE_TEST_SOURCES
  physics/CharacterControllerTest.cpp
  physics/NavMeshTest.cpp
  physics/Physics2DTest.cpp
  physics/PhysicsContactTest.cpp
  physics/PhysicsQueryTest.cpp
  physics/PhysicsSphereOverlapTest.cpp
  physics/PhysicsVolumeOverlapTest.cpp
  physics/PhysicsRayAgreementTest.cpp
)
