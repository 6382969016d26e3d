list(APPEND GAME_TEST_SOURCES
  rpg_ui/shop/CashShopSessionTest.cpp
  rpg_ui/shop/CashShopWindowTest.cpp
  rpg_ui/shop/GoldBankSessionTest.cpp
)
