# Every dependency comes from Debian's packages (scripts/bootstrap installs them).
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(box2d REQUIRED)
# HTTP on loopback for the remote configuration and the downloads of pictures; Debian builds cpp-httplib as a library and its
# pkg-config file carries the feature defines the library was built with. FriBidi reorders
# right-to-left texts for display.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
# CRC-32 of save files and other checked bytes.
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
# PNG pictures read from bytes (downloaded icons).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The multi-server accounts and store: Argon2id password hashes and PostgreSQL through libpqxx
# (SQLite, above, is the default store; OpenSSL carries TLS and the random bytes).
pkg_check_modules(ARGON2 REQUIRED IMPORTED_TARGET libargon2)
pkg_check_modules(PQXX REQUIRED IMPORTED_TARGET libpqxx)
# Debian ships Recast/Detour without a package config: wrap the libraries in one imported target.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast::recast INTERFACE IMPORTED)
target_include_directories(recast::recast INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(recast::recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
# The window, drawing, text, sound and image backends (engine/window): linked only by the client
# executable, its tests and benchmarks.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(TINYOBJLOADER REQUIRED IMPORTED_TARGET tinyobjloader)
if(ROADHAVEN_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ROADHAVEN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
