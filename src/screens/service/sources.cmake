# Sources of src/screens/service.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EvacuationServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvacuationSteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MedicalEvacuationScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleEvacuationScreen.cpp
)
