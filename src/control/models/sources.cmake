# Sources of src/control/models: the model base and its capabilities are header-only so far.
list(APPEND FOLDER_SOURCES
)
