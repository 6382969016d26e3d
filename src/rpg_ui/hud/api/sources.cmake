# Sources of src/rpg_ui/hud/api: the gameplay HUD's interface is header-only so far.
list(APPEND FOLDER_SOURCES
)
