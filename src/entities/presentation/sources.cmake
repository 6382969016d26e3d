# Sources of src/entities/presentation: the character presentation helpers and sensors.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterAlignOnGround.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterAllianceIndicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterDeathSoundComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterFootstepSoundComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterPitchIK.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeathSoundData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FootStepDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentationComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaterDetector.cpp
)
