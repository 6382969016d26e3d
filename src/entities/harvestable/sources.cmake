# Sources of src/entities/harvestable: resource nodes, their yields, destruction and respawn.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HarvestableEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HarvestableEntityDestroy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HarvestableEntityKinds.cpp
)
