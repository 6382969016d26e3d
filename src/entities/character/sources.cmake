# Sources of src/entities/character: the live character entity and its hit boxes.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterDamageAttacker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityEquipment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityGates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityAttack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityDamage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityReload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntitySkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntitySkillUser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterEntityUpdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterHitBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterRecoveryComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrowingPhysicFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterRecoveryData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSkillAndBuffComponent.cpp
)
