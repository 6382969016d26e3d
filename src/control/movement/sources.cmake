# Sources of src/control/movement: the movement vocabulary is header-only so far.
list(APPEND FOLDER_SOURCES
)
