# Sources of src/systems/vehicles.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CarPhysicsPreset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarStateLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImpactSparks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkVehicle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleCustomization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleCustomizationLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleCustomizationLooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleDebugMirror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleSceneManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleSceneManagerRoutines.cpp
)
