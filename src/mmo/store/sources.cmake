# Sources of src/mmo/store.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PostgresAccountStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteAccountStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreNames.cpp
)
