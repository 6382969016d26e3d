# Sources of src/screens/garage.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AvatarSelectScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarSelectionMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossPromoScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyCustomizationScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyPurchaseScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomizationButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomizationScreenBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GarageCalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GarageComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GaragePurchaseServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GarageTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartPurchaseServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleCustomizationMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleDataUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehiclePartScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleSelectionMenu.cpp
)
