# Sources of src/kinds/effects.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FxCollection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameEffectPoolContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolingGameEffectsPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectileEffect.cpp
)
