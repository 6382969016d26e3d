# Sources of src/engine/net (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  net/AckRequests.cpp
  net/EnetTransport.cpp
  net/LoopbackTransport.cpp
  net/NetGameManager.cpp
  net/NetGameManagerObjects.cpp
  net/NetGameManagerPump.cpp
  net/NetGameManagerSync.cpp
  net/NetPumpService.cpp
  net/NetReader.cpp
  net/NetWriter.cpp
  net/NetworkBehaviour.cpp
  net/NetworkDiscovery.cpp
  net/NetworkIdentity.cpp
  net/NetworkTransform.cpp
  net/RemoteCalls.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::ENET)
