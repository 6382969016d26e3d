# Sources of src/ui/player (headers only so far).
list(APPEND FOLDER_SOURCES)
