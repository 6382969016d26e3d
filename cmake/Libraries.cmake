# The project's libraries and the layers they form.
#
# roadhaven_library(<name> DIRS <dir>... [DEPS <library>...] [PRIVATE_DEPS <library>...])
#
# DIRS are folders under src/; each folder belongs to exactly one library and is taken without
# its subfolders. A folder's sources.cmake appends its sources to FOLDER_SOURCES. The folder's
# headers are linked into <build>/include/<name>/<dir>/, and that tree is the library's only
# include root, so a target can include a header only from a library it names (directly, or
# through a library named as PUBLIC). scripts/check-layers covers what include paths cannot
# (relative includes, cycles, naming the two libraries) from the graph written below.
set(ROADHAVEN_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)
file(REMOVE_RECURSE ${ROADHAVEN_INCLUDE_ROOT})
set_property(GLOBAL PROPERTY ROADHAVEN_GRAPH "")

function(roadhaven_library name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(root ${ROADHAVEN_INCLUDE_ROOT}/${name})
  set(sources)
  set(graph "library ${name}\n")
  foreach(dir ${L_DIRS})
    set(FOLDER_SOURCES)
    include(${PROJECT_SOURCE_DIR}/src/${dir}/sources.cmake OPTIONAL)
    list(APPEND sources ${FOLDER_SOURCES})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.h ${PROJECT_SOURCE_DIR}/src/${dir}/*.inl)
    file(MAKE_DIRECTORY ${root}/${dir})
    foreach(header ${headers})
      get_filename_component(file ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${dir}/${file} SYMBOLIC)
    endforeach()
    string(APPEND graph "dir ${name} ${dir}\n")
  endforeach()
  foreach(dep ${L_DEPS})
    string(APPEND graph "dep ${name} ${dep} public\n")
  endforeach()
  foreach(dep ${L_PRIVATE_DEPS})
    string(APPEND graph "dep ${name} ${dep} private\n")
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY ROADHAVEN_GRAPH "${graph}")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC roadhaven_options ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE roadhaven_options ${L_DEPS} ${L_PRIVATE_DEPS})
  endif()
endfunction()

# External packages a library uses, kept apart from the graph of the project's own libraries.
function(roadhaven_library_uses name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# The top folders of src/ from the bottom: a folder includes only its own headers and those of the
# folders below it, and its libraries name only libraries of those folders (scripts/check-layers).
function(roadhaven_folder_bands)
  set(bands "")
  foreach(band ${ARGN})
    string(APPEND bands "band ${band}\n")
  endforeach()
  set_property(GLOBAL PROPERTY ROADHAVEN_BANDS "${bands}")
endfunction()

# Written once every library is declared: what scripts/check-layers and scripts/library-graph read.
function(roadhaven_write_graph)
  get_property(bands GLOBAL PROPERTY ROADHAVEN_BANDS)
  get_property(graph GLOBAL PROPERTY ROADHAVEN_GRAPH)
  file(WRITE ${CMAKE_BINARY_DIR}/library-graph.txt "${bands}${graph}")
endfunction()
