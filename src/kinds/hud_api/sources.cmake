# Sources of src/kinds/hud_api the gameplay HUD's interface is header-only so far.
list(APPEND FOLDER_SOURCES
)
