# Sources of src/base/pools.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PoolDescriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolSystem.cpp
)
