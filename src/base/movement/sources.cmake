# Sources of src/base/movement the movement vocabulary is header-only so far.
list(APPEND FOLDER_SOURCES
)
