# How the build runs, not what it builds: the compiler cache, the linker, and the job pools that keep
# `-j` at the core count within the machine's memory. Nothing here changes a compiled object's code.

# Compiler cache (Debian's ccache, which scripts/bootstrap installs). Paths under the checkout are
# hashed relative to the build folder and the compiler by its content, so a fresh clone in another
# folder hits what an earlier build on the same machine left. The cache is the user's
# (~/.cache/ccache unless CCACHE_DIR says otherwise); scripts/test reports its hit rate.
option(ROADHAVEN_CCACHE "Compile through ccache when it is installed" ON)
find_program(ROADHAVEN_CCACHE_PROGRAM ccache)
if(ROADHAVEN_CCACHE AND ROADHAVEN_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # include_file_*time: a fresh clone's headers are all new; their contents are hashed anyway.
  set(ROADHAVEN_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_COMPILERCHECK=content
    CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
    ${ROADHAVEN_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${ROADHAVEN_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ROADHAVEN_CCACHE_LAUNCHER})
  message(STATUS "Compiler cache: ${ROADHAVEN_CCACHE_PROGRAM}")
endif()

# The linker: mold where it is installed (many times faster than GNU ld on the large test
# executables, and lighter on memory). GCC takes -fuse-ld=mold from version 12.1.
option(ROADHAVEN_FAST_LINKER "Link with mold when it is installed" ON)
find_program(ROADHAVEN_MOLD mold)
if(ROADHAVEN_FAST_LINKER AND ROADHAVEN_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
  add_link_options(-fuse-ld=mold)
  message(STATUS "Linker: ${ROADHAVEN_MOLD}")
endif()
# Executables keep their debug sections compressed (zlib): a sanitized test executable is a fifth
# smaller on disk. Debuggers, addr2line and the sanitizers' symbolizer read them as they are.
add_link_options(LINKER:--compress-debug-sections=zlib)

# Job pools sized by memory. A sanitized compile of the heaviest unit needs about 1.5 GB and a link
# of a test executable (all of the game) about 2 GB, so `ninja -j$(nproc)` on a small machine would
# otherwise run out of memory. Links get a pool of their own.
cmake_host_system_information(RESULT ROADHAVEN_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT ROADHAVEN_CORES QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR ROADHAVEN_COMPILE_JOBS "${ROADHAVEN_MEMORY_MB} / 1536")
math(EXPR ROADHAVEN_LINK_JOBS "${ROADHAVEN_MEMORY_MB} / 4096")
if(ROADHAVEN_COMPILE_JOBS GREATER ROADHAVEN_CORES)
  set(ROADHAVEN_COMPILE_JOBS ${ROADHAVEN_CORES})
endif()
foreach(pool COMPILE LINK)
  if(ROADHAVEN_${pool}_JOBS LESS 1)
    set(ROADHAVEN_${pool}_JOBS 1)
  endif()
endforeach()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS
  roadhaven_compile=${ROADHAVEN_COMPILE_JOBS} roadhaven_link=${ROADHAVEN_LINK_JOBS})
set(CMAKE_JOB_POOL_COMPILE roadhaven_compile)
set(CMAKE_JOB_POOL_LINK roadhaven_link)
message(STATUS "Job pools: ${ROADHAVEN_COMPILE_JOBS} compiles, ${ROADHAVEN_LINK_JOBS} links (${ROADHAVEN_MEMORY_MB} MB)")
