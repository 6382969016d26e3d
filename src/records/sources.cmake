# Sources of src/records: character records, save files and the shared utilities, one list per folder.
foreach(sub character save utils)
  include(${CMAKE_CURRENT_LIST_DIR}/${sub}/sources.cmake OPTIONAL)
endforeach()
