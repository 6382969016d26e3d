# Sources of src/kinds/damageable entities with hit points, their hit boxes and the helpers.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DamageableEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamageableHitBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameEntityExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HitBoxLinks.cpp
)
