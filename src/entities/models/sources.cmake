# Sources of src/entities/models the character models, their manager and animation.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ActionAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorCharacterModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorCharacterModel2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorCharacterModelActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorParameterIds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorPlaceholders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseCharacterModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseCharacterModelEquipment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseRemakeCharacterModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterModel2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterModelKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterModelManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EquipmentContainerSetter.cpp
)
