# Sources of src/kinds/combat the pooled damage and buff objects attacks and skills place.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AreaBuffEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AreaDamageEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AreaShapeOverlap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseBuffEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseDamageEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissileDamageEntity.cpp
)
