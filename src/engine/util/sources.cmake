# Sources of src/engine/util (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  util/Crc32.cpp
  util/FileNameText.cpp
  util/InvariantParse.cpp
  util/Md5.cpp
  util/NumberText.cpp
)
list(APPEND ENGINE_LIBS ZLIB::ZLIB)
