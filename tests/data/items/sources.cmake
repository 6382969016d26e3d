list(APPEND GAME_TEST_SOURCES
  data/items/ItemValidationTest.cpp
  data/items/ItemRegistrationTest.cpp
  data/items/LegacyItemTest.cpp
  data/items/ItemExtensionTest.cpp
  data/items/ItemContentTest.cpp
  data/items/ZoomWeaponAbilityTest.cpp
  data/items/ZoomWeaponAbilityContentTest.cpp
  data/items/ItemRefineTest.cpp
  data/items/ItemRepairSocketTest.cpp
  data/items/ItemCraftEquipTest.cpp
  data/items/ItemUseTest.cpp
)
