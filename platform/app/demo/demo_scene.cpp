/*
 * Builds the demo's objects in code and drives them with one script. buildDemoScene creates the
 * camera, light, boxes and UI and hands the Tapper references to what it needs. On each update the
 * Tapper lets lifted boxes sink, then turns a press into a ray, picks the nearest box and passes
 * it to hit, which moves and recolours it, plays the effects and refreshes the bar and label
 * through show. The reset button calls back into the same script.
 */
#include "platform/app/demo/demo_scene.hpp"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/scene/asset_type.hpp"
#include "platform/scene/platform_types.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace plat::demo {

namespace {

const Color kSky{0.55f, 0.78f, 0.95f, 1.0f};
const Color kPalette[] = {{0.72f, 0.25f, 0.2f, 1.0f},
                          {0.62f, 0.63f, 0.64f, 1.0f},
                          {0.66f, 0.48f, 0.3f, 1.0f},
                          {0.45f, 0.7f, 0.9f, 0.6f}};

// Returns null when there is no loader, when loading fails or when the asset is not an AudioClip;
// the first two also log a warning. The scene is still built without the sound.
std::shared_ptr<AudioClip> clip(std::string_view name) {
  std::string problem;
  const AssetRegistry::Loader* loader = AssetRegistry::findLoader("clip");
  std::shared_ptr<Asset> asset = loader != nullptr ? (*loader)(name, problem) : nullptr;
  if (!asset) base::Log::warning("Demo: no clip \"" + std::string(name) + "\": " + problem);
  return std::dynamic_pointer_cast<AudioClip>(asset);
}

// Makes a new material on every call, so no two shapes start out sharing one.
std::shared_ptr<Material> material(Color color) {
  auto m = std::make_shared<Material>();
  m->setColor(color);
  return m;
}

GameObject& shape(const char* name, PrimitiveType type, Vector3 position, Vector3 scale, Color color) {
  GameObject& go = GameObject::create(name);
  go.transform().setPosition(position);
  go.transform().setLocalScale(scale);
  go.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(type));
  go.addComponent<MeshRenderer>().setSharedMaterial(material(color));
  return go;
}

RectTransform& uiElement(const char* name, Transform& parent, Vector2 anchor, Vector2 position,
                         Vector2 size) {
  // The cast holds because the object was just created with a RectTransform as its transform.
  auto& rect = static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>(name).transform());
  rect.setParent(&parent, false);
  // Both anchors are the same point, so the element keeps the given size instead of stretching
  // with its parent, and position is an offset from that point.
  rect.setAnchoring({anchor, anchor, {0.5f, 0.5f}, size});
  rect.setAnchoredPosition(position);
  return rect;
}

// Taps on boxes: the nearest box under the pointer jumps and changes colour.
class Tapper : public Script {
 public:
  // boxes, homes and tapped run in parallel: index i means the same box in all three, so they must
  // be filled together, as buildDemoScene does.
  std::vector<Ref<GameObject>> boxes;
  std::vector<Vector3> homes;
  std::vector<bool> tapped;
  Ref<Image> bar;
  Ref<Text> label;
  Ref<AudioSource> sound;
  Ref<ParticleSystem> dust;

  // Puts boxes home at once, without waiting for settle, and clears the count. Colours stay as the
  // taps left them.
  void reset() {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!boxes[i]) continue;
      boxes[i]->transform().setPosition(homes[i]);
      tapped[i] = false;
    }
    show();
  }

 protected:
  void update() override {
    // Runs before the early returns below, so boxes sink in frames without a press too, and before
    // hit, so a fresh jump shows at its full height.
    settle();
    if (!Input::getMouseButtonDown(0)) return;
    // A press on the UI, such as the reset button, must not also hit a box behind it.
    if (UiEventSystem* events = UiEventSystem::current(); events && events->isPointerOverUi()) return;
    Camera* camera = Camera::main();
    if (camera == nullptr) return;
    const Ray ray = camera->screenPointToRay(Input::mousePosition());
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      float distance = 0.0f;
      const Transform& t = boxes[i]->transform();
      // Position and scale alone describe the box because the cubes are one unit wide and never
      // rotated here; a rotated box would need another test. The strict comparison keeps the
      // earlier box on a tie.
      if (Bounds(t.position(), t.lossyScale()).intersectRay(ray, distance) && distance < best) {
        best = distance;
        nearest = static_cast<int>(i);
      }
    }
    if (nearest < 0) return;
    hit(static_cast<std::size_t>(nearest), ray.getPoint(best));
  }

 private:
  void hit(std::size_t i, Vector3 point) {
    GameObject& box = *boxes[i];
    // Adds to the present position, so quick taps stack. One jump of 0.6 sinks back in 0.5 s at
    // the 1.2 units per second of settle.
    box.transform().setPosition(box.transform().position() + Vector3{0.0f, 0.6f, 0.0f});
    auto renderer = box.getComponent<MeshRenderer>();
    // The turn is shared by all boxes and raised before use: the first tap anywhere takes palette
    // entry 1, the fourth wraps round to entry 0.
    renderer->material()->setColor(kPalette[(++colourTurn_) % std::size(kPalette)]);
    tapped[i] = true;
    if (sound) sound->play();
    if (dust) {
      // Moved to the tapped point before emitting, so that the burst starts there.
      dust->transform().setPosition(point);
      dust->emit(12);
    }
    show();
  }

  // Lifted boxes sink back home.
  void settle() {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      Transform& t = boxes[i]->transform();
      t.setPosition(Vector3::moveTowards(t.position(), homes[i], 1.2f * Time::deltaTime()));
    }
  }

  void show() {
    int count = 0;
    for (bool t : tapped) count += t ? 1 : 0;
    // The divisor is at least 1, so an empty box list gives a fill of 0 rather than a division by
    // zero. With 3 of 9 tapped the fill is a third.
    if (bar)
      bar->setFillAmount(static_cast<float>(count) /
                         static_cast<float>(std::max<std::size_t>(1, boxes.size())));
    if (label)
      label->setText("Boxes tapped: " + std::to_string(count) + " / " + std::to_string(boxes.size()));
  }

  int colourTurn_ = 0;
};

}  // namespace

void buildDemoScene() {
  // Comes first, before clip() looks up a loader by name in the asset registry.
  registerPlatformTypes();

  GameObject& cameraObject = GameObject::create("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0.0f, 4.0f, -11.0f});
  cameraObject.transform().lookAt({0.0f, 1.6f, 0.0f});
  cameraObject.addComponent<Camera>().setBackgroundColor(kSky);
  cameraObject.addComponent<AudioListener>();

  GameObject& sun = GameObject::create("Sun");
  sun.transform().setRotation(Quaternion::euler(50.0f, -30.0f, 0.0f));
  sun.addComponent<Light>().setIntensity(0.8f);

  shape("Ground", PrimitiveType::Plane, {0, 0, 0}, {3, 1, 3}, {0.45f, 0.6f, 0.35f, 1.0f});

  GameObject& controller = GameObject::create("Demo");
  auto& tapper = controller.addComponent<Tapper>();
  auto& sound = controller.addComponent<AudioSource>();
  // The click belongs to hit alone, so the source must not sound when the scene starts; the dust
  // below is kept quiet for the same reason.
  sound.setPlayOnAwake(false);
  sound.setClip(clip("click"));
  tapper.sound = Ref<AudioSource>(&sound);
  GameObject& dustObject = GameObject::create("Dust");
  auto& dust = dustObject.addComponent<ParticleSystem>();
  dust.main().playOnAwake = false;
  dust.main().startLifetime = 0.6f;
  dust.main().startColor = {0.9f, 0.85f, 0.7f, 1.0f};
  dust.stop();
  tapper.dust = Ref<ParticleSystem>(&dust);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Columns stand at x = -1.3, 0 and 1.3, rows at y = 0.6, 1.8 and 3.0. With boxes 1.2 wide
      // and 1.1 high this leaves gaps of 0.1 between neighbours and 0.05 above the ground.
      const Vector3 home{(column - 1) * 1.3f, 0.6f + row * 1.2f, 0.0f};
      // Boxes on a diagonal share a colour; the top right one has row + column = 4, which wraps to
      // entry 0.
      const Color color = kPalette[static_cast<std::size_t>(row + column) % std::size(kPalette)];
      GameObject& box = shape("Box", PrimitiveType::Cube, home, {1.2f, 1.1f, 1.2f}, color);
      tapper.boxes.emplace_back(&box);
      tapper.homes.push_back(home);
      tapper.tapped.push_back(false);
    }
  }

  GameObject::create("EventSystem").addComponent<UiEventSystem>();
  GameObject& canvasObject = GameObject::createWithTransform<RectTransform>("Canvas");
  canvasObject.addComponent<Canvas>();
  auto& scaler = canvasObject.addComponent<CanvasScaler>();
  scaler.setUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1080.0f, 1920.0f});
  scaler.setMatchWidthOrHeight(0.5f);
  Transform& canvas = canvasObject.transform();

  RectTransform& frame = uiElement("Bar Frame", canvas, {0.5f, 1.0f}, {0.0f, -140.0f}, {820.0f, 70.0f});
  frame.gameObject().addComponent<Image>().setColor({0.15f, 0.15f, 0.2f, 0.8f});
  // A child of the frame, 20 units smaller each way, so a border of 10 shows all round.
  RectTransform& fill = uiElement("Bar", frame, {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 50.0f});
  auto& bar = fill.gameObject().addComponent<Image>();
  bar.setColor({0.98f, 0.75f, 0.2f, 1.0f});
  bar.setFillMethod(FillMethod::Horizontal);
  tapper.bar = Ref<Image>(&bar);

  RectTransform& labelRect = uiElement("Label", canvas, {0.5f, 1.0f}, {0.0f, -240.0f}, {820.0f, 80.0f});
  auto& label = labelRect.gameObject().addComponent<Text>();
  label.setColor({0.1f, 0.1f, 0.15f, 1.0f});
  tapper.label = Ref<Text>(&label);

  RectTransform& buttonRect = uiElement("Reset", canvas, {0.5f, 0.0f}, {0.0f, 160.0f}, {420.0f, 120.0f});
  buttonRect.gameObject().addComponent<Image>().setColor({0.2f, 0.45f, 0.8f, 1.0f});
  auto& button = buttonRect.gameObject().addComponent<Button>();
  RectTransform& buttonText = uiElement("Text", buttonRect, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});
  auto& caption = buttonText.gameObject().addComponent<Text>();
  caption.setText("Reset");
  // Keeps the caption from catching the pointer in front of the button it lies on.
  caption.setRaycastTarget(false);
  // The listener holds a Ref and tests it on each click, so a click after the script is gone does
  // nothing.
  Ref<Tapper> resetting(&tapper);
  button.onClick().addListener([resetting] {
    if (resetting) resetting->reset();
  });

  // Must come last: it writes the first label text and empties the bar, which needs the boxes, bar
  // and label to be in place.
  tapper.reset();
}

}  // namespace plat::demo
