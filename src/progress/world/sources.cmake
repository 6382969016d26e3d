# Sources of src/progress/world (headers only so far).
list(APPEND FOLDER_SOURCES)
