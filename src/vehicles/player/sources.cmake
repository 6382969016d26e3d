# Sources of src/vehicles/player (headers only so far).
list(APPEND FOLDER_SOURCES)
