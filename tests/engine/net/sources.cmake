list(APPEND ENGINE_TEST_SOURCES
  net/AckRequestsTest.cpp
  net/LoopbackTransportTest.cpp
  net/NetDiscoveryTest.cpp
  net/NetFieldSendTest.cpp
  net/NetLanTest.cpp
  net/NetMessagesTest.cpp
  net/NetObservedFlagTest.cpp
  net/NetSubscribersVersionTest.cpp
  net/NetRemovedBehaviourTest.cpp
  net/NetSceneChangeTest.cpp
  net/NetAdmissionTest.cpp
  net/NetSessionRulesTest.cpp
  net/NetSessionTest.cpp
  net/NetWireTest.cpp
  net/StreamFramesTest.cpp
  net/TlsTransportTest.cpp
)
