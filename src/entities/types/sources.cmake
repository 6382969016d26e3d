# Sources of src/entities/types: the entity kinds the registries hold are header-only.
list(APPEND FOLDER_SOURCES
)
