# Sources of src/screens/mmo.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MmoAnswerDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoHomeBindings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenMmoSceneHome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMmoCentralAckLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMmoCharacterCreate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMmoCharacterList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMmoLogin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMmoRegister.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMmoServerList.cpp
)
