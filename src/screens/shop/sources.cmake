# Sources of src/screens/shop the cash shop and the gold banks.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ShopComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIBaseBank.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICashShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICashShopItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGoldBanks.cpp
)
