# Sources of src/screens/garage.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CrossPromoScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GarageComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreScreen.cpp
)
