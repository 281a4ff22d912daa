/*
 * Each accessor passes a fixed position to Id, which returns the id stored for the name at that
 * place in PropertyNames. The accessor numbers and the array order therefore have to change
 * together, since a mismatch compiles and silently yields another property's id.
 */
#pragma once
// The ids of the shader properties the authored materials use. The ids are
// taken once, at the class's first use, in field order. The suffix tells the
// property's kind; "_Metallic" and "_Smoothness" have a float and a range field
// each, and "_Metalic" is a property of its own.

#include <array>
#include <cstddef>
#include <string_view>

// A new property goes at the end of PropertyNames, with the array size raised by one, so that
// existing positions stay valid.
class ShaderConstants {
 public:
  static int TopColor_Color() { return Id(0); }
  static int SkyBoxBottomColor_Color() { return Id(1); }
  static int FogStartDistance_Float() { return Id(2); }
  static int FogEndDistance_Float() { return Id(3); }
  static int ShadowStrength_Float() { return Id(4); }
  static int QueueOffset_Float() { return Id(5); }
  static int QueueControl_Float() { return Id(6); }
  // Positions 7 and 23 both hold "_Metallic", so this accessor and Metallic_Range look up the same
  // name.
  static int Metallic_Float() { return Id(7); }
  static int Smoothness_Float() { return Id(8); }
  static int BottomColor_Color() { return Id(9); }
  static int Rotation_Float() { return Id(10); }
  static int Color_Color() { return Id(11); }
  static int MainTexture_Texture() { return Id(12); }
  static int UV_Offset_Vector() { return Id(13); }
  static int UV_Tiling_Vector() { return Id(14); }
  // Looks up "_Metalic" with one "l", a different name from position 7; correcting the spelling
  // would address another property.
  static int Metalic_Float() { return Id(15); }
  static int Color1_ReplacesWhite_Color() { return Id(16); }
  static int Color2_ReplacesBlack_Color() { return Id(17); }
  // "_MainTex" here, "_MainTexture" at 12 and "_Texture" at 27 are three separate properties.
  static int MainTex_Texture() { return Id(18); }
  static int Color2_Color() { return Id(19); }
  static int LightColor_Color() { return Id(20); }
  static int TextureTiling_Vector() { return Id(21); }
  // The range pair runs in the opposite order to the float pair: Smoothness then Metallic at 22
  // and 23, but Metallic then Smoothness at 7 and 8.
  static int Smoothness_Range() { return Id(22); }
  static int Metallic_Range() { return Id(23); }
  static int Brightness_Range() { return Id(24); }
  static int BrightnessFocus_Range() { return Id(25); }
  static int ShineOpacity_Range() { return Id(26); }
  static int Texture_Texture() { return Id(27); }
  static int Shine_Texture() { return Id(28); }
  static int BuildingColor_Color() { return Id(29); }
  static int WindowColor_Color() { return Id(30); }
  static int BottomGradientColor_Color() { return Id(31); }
  static int GradientSharpness_Range() { return Id(32); }
  static int GradientPosition_Float() { return Id(33); }
  // The long identifier is part of the property name and must match it character for character.
  static int SampleTexture2D_d1bdb91d60f74e908fd80fe61971912a_Texture_1_Texture() { return Id(34); }

  /// The property names in field order.
  static constexpr std::array<std::string_view, 35> PropertyNames = {
      "_TopColor",
      "_SkyBoxBottomColor",
      "_FogStartDistance",
      "_FogEndDistance",
      "_ShadowStrength",
      "_QueueOffset",
      "_QueueControl",
      "_Metallic",
      "_Smoothness",
      "_BottomColor",
      "_Rotation",
      "_Color",
      "_MainTexture",
      "_UV_Offset",
      "_UV_Tiling",
      "_Metalic",
      "_Color1_ReplacesWhite",
      "_Color2_ReplacesBlack",
      "_MainTex",
      "_Color2",
      "_LightColor",
      "_TextureTiling",
      "_Smoothness",
      "_Metallic",
      "_Brightness",
      "_BrightnessFocus",
      "_ShineOpacity",
      "_Texture",
      "_Shine",
      "_BuildingColor",
      "_WindowColor",
      "_BottomGradientColor",
      "_GradientSharpness",
      "_GradientPosition",
      "_SampleTexture2D_d1bdb91d60f74e908fd80fe61971912a_Texture_1",
  };

 private:
  // Accepts 0 to 34 and does not check the range.
  static int Id(std::size_t field);
};
