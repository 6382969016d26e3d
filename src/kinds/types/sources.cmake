# Sources of src/kinds/types the entity kinds the registries hold; only the vehicle entity
# has code of its own.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/VehicleEntity.cpp
)
