# Sources of src/systems/economy.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdvertisementManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyManagerWallets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyPrices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyRemoteSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EconomyTuning.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Evacuation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FuelGoods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GarageCheckout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GaragePurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyPurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyPurchaseServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartPurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseMenuProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsPresets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileStationGoods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepairGoods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationSale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreRewardLedger.cpp
)
