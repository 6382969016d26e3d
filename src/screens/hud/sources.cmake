# Sources of src/screens/hud the gameplay UI root and the HUD.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseUISceneGameplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePlayUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePlayUiSkills.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudActivators.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudImageSwitchers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerHudSources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoadingViews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICombatText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDragHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIFollowWorldPosition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGameEntityPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UINoticeHandlers.cpp
)
