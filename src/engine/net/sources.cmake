# Sources of src/engine/net.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AckRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectAdmission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnetTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldSendSchedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopbackTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetGameManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetGameManagerAdmission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetGameManagerObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetGameManagerPack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetGameManagerPump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetGameManagerSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetPumpService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkDiscovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReplacedScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreamFrames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TlsTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransportFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCalls.cpp
)
