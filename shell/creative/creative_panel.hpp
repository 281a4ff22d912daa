#pragma once
// The creative tool panel of devices with creative mode on: immediate-mode
// controls over the running level for making footage. The gameplay's creative
// system owns one, calls Update every frame (the panel sets itself up in the
// first level frame with creative mode on) and, while TakesInput(), keeps
// gameplay from seeing the pointer. It tells the panel how to switch the
// gameplay camera's movement and where the orbit pivot (the last shooter) is.
//
// Tools: General (game speed, money, data reset, restart, test mode,
// advertisement removal, closing creative mode, level jumps), Camera (a free
// camera that zooms to and orbits the pivot), Color (recolouring the groups
// of MaterialChangerMono) and ShowHide (the objects of ShowHideMono). A scene
// load a control asks for runs once the pass is drawn, as it ends the level
// and the panel with it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/gui/color_picker.hpp"
#include "platform/math/vector3.hpp"
#include "shell/creative/immediate_gui_helper.hpp"
#include "shell/creative/material_changer_mono.hpp"

namespace TheGame::Scripts::CreativeMode {

class CreativePanel {
 public:
  enum class ToolBarState : std::int32_t {
    General = 0,
    Camera = 1,
    Color = 2,
    ShowHide = 3,
    NumberOfTools = 4
  };

  static constexpr float buttonHeight = 30.0f;
  static constexpr std::string_view InitialLog = "--- LOG --- \n";
  static constexpr std::int32_t Money = 1000000;

  /// What the camera tool needs of gameplay.
  struct CameraControl {
    /// Flips whether the gameplay camera system is active; returns whether it was.
    std::function<bool()> toggleCameraMovement;
    /// The position of the last shooter; none without shooters.
    std::function<std::optional<plat::Vector3>()> pivot;
  };

  explicit CreativePanel(CameraControl camera = {});
  CreativePanel(const CreativePanel&) = delete;
  CreativePanel& operator=(const CreativePanel&) = delete;
  ~CreativePanel();

  /// The panel has been set up in this level.
  bool creativeModeOn = false;
  /// Folded away (its "Hide" button stays, invisible but working).
  bool hide = false;
  std::int32_t toolBarSelected = 0;
  std::array<std::string, 4> toolbar{"General", "Camera", "Color", "ShowHide"};
  std::string log{InitialLog};
  float zoomSpeed = 0.5f;
  /// In degrees.
  float rotationSpeed = 0.5f;
  /// The gameplay camera system is switched off.
  bool freeCamera = false;
  std::string levelNoText = "0";
  /// The recolourable groups found at the last draw of the colour tool.
  std::vector<plat::Ref<Creative::MaterialChangerMono>> materialChangerMonos;
  std::optional<plat::ColorPicker> colorPicker;
  std::string colorHex = "#FF00FF";

  /// Sets the panel up once creative mode is on.
  void Update();
  /// Creates the colour picker (white, with the presets "#FF00FF", "#0000FF",
  /// "#00B140") and registers the panel's GUI host "CreativeSystem".
  void Setup();
  /// Set up and shown: the pointer belongs to the panel.
  bool TakesInput() const { return creativeModeOn && !hide; }
  /// Appends the line and a line feed to the log.
  void Log(std::string_view line);
  /// One GUI pass on the canvas; false: the panel lives with its level.
  bool OnGui(int width, int height);

  /// The level number of the level field: the text as a decimal int32, else 0.
  std::int32_t LevelNumber() const;
  /// Moves the camera by `step` towards the pivot (away for a negative step);
  /// not at all when it is within 0.00001 of it.
  static void Zoom(plat::Transform& camera, plat::Vector3 pivot, float step);
  /// Orbits the camera round the pivot: left and right about the world's up
  /// axis, up and down about the camera's own right axis (positive: left, up).
  static void OrbitSideways(plat::Transform& camera, plat::Vector3 pivot, float degrees);
  static void OrbitUpwards(plat::Transform& camera, plat::Vector3 pivot, float degrees);

 private:
  void DrawGeneral(float width);
  void DrawCamera(float width);
  void DrawColor(float width);
  void DrawShowHide(float width);
  /// A row of a repeat button "<name>-Fast" and a plain button "<name>"; true
  /// while the first is held or when the second is clicked.
  static bool ButtonPair(const std::string& name, float width);
  /// The main camera's transform and the pivot, when both exist.
  std::optional<std::pair<plat::Transform*, plat::Vector3>> CameraAndPivot() const;

  CameraControl camera;
  plat::Ref<ImmediateGuiHelper> host;
  std::function<void()> pendingLoad;
};

}  // namespace TheGame::Scripts::CreativeMode
