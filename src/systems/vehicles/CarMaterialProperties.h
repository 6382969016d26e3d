/*
 * Keeps the body material's property names in one place as compile-time constants, so that code
 * using them shares one spelling.
 */
#pragma once

#include <string_view>

namespace GameAssets::Scripts::Vehicles {

// The body material's property names, shared by every car.
struct CarMaterialProperties {
  static constexpr std::string_view Color = "_BaseColor";
  // The constant's name differs from the property it addresses, so search for the string when
  // tracing its use in a shader.
  static constexpr std::string_view SpecColor = "_RimColor";
  static constexpr std::string_view DetailAlbedo = "_DetailAlbedoMap";
  static constexpr std::string_view NormalPower = "_NormalPower";
  static constexpr std::string_view VinylSide = "_VinylSide";
  static constexpr std::string_view VinylTop = "_VinylTop";
  static constexpr std::string_view VinylFront = "_VinylFront";
  static constexpr std::string_view Metallic = "_Metallic";
  static constexpr std::string_view Smoothness = "_Smoothness";
};

}  // namespace GameAssets::Scripts::Vehicles
