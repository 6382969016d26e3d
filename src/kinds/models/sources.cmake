# Sources of src/kinds/models the entity model base, effect and equipment points, equipment
# entities.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseEquipmentEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectContainerSetter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EquipmentEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameEntityModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelContainers.cpp
)
