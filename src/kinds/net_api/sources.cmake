# Sources of src/kinds/net_api the network manager's interface is header-only so far.
list(APPEND FOLDER_SOURCES
)
