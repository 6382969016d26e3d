# Sources of src/mmo/accounts.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AccessTokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccountService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginLimiter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PasswordHasher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PasswordWorker.cpp
)
